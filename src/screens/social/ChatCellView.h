#pragma once
// One row of a chat list: the local player's bubble, another player's bubble or a clan
// notice, whichever the message is; a recycled row hides all three before showing one.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quenzo {

class ChatBubbleMessage;
class ChatClanNotification;
class QuenzoProfile;

namespace Messaging {
class ChatCellViewData;
}

class ChatCellView : public engine::Component {
 public:
  static ChatCellView* Make(engine::Transform& parent);

  void SetData(const std::shared_ptr<Messaging::ChatCellViewData>& data);

  // The sender's profile: the local player's own, else the cached one by the title player
  // id the service named with the message, else a friend's by the envelope's master id.
  // `onProfile` may run later, or never when no profile can be had.
  static void FindSenderProfile(const Messaging::ChatCellViewData& data, const std::string& senderID,
                                const std::function<void(const std::shared_ptr<QuenzoProfile>&)>& onProfile);

  ChatBubbleMessage* OurBubble() const { return _chatBubbleMessageUs.Get(); }
  ChatBubbleMessage* TheirBubble() const { return _chatBubbleMessageThem.Get(); }
  ChatClanNotification* ClanNotice() const { return _chatClanNotification.Get(); }
  // Which of the three shows: "us", "them", "clan" or "".
  std::string Shown() const;

 private:
  engine::Ref<ChatBubbleMessage> _chatBubbleMessageUs, _chatBubbleMessageThem;
  engine::Ref<ChatClanNotification> _chatClanNotification;
};

}  // namespace Quenzo
