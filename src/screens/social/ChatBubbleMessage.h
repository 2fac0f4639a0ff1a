#pragma once
// One chat message in a speech bubble: the sender's picture and name, the text and how long
// ago it was written. The local player's bubbles sit on the right, everyone else's on the left.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

class AvatarDisplay;
class QuenzoProfile;

namespace Messaging {
class ChatCellViewData;
}

class ChatBubbleMessage : public engine::Component {
 public:
  // A bubble over the whole of `row`, on its right side when `ours`.
  static ChatBubbleMessage* Make(engine::Transform& row, const std::string& name, bool ours);
  // A message younger than this (in seconds) arrives with a bounce.
  static constexpr int64_t cFreshSeconds = 5;

  void OnEnable() override;
  // `playerID` is the sender's master player id from the envelope.
  void Init(const std::shared_ptr<Messaging::ChatCellViewData>& data, const std::string& playerID);
  void UpdateTimeText(int64_t timeToken);
  // Sizes the record's row to the text, a frame after it is laid out.
  engine::Routine SetHeightRoutine(std::shared_ptr<Messaging::ChatCellViewData> data);
  // Whether the message's age, by the game clock, is at most cFreshSeconds.
  static bool IsFresh(int64_t timeToken);

  const std::string& DisplayNameText() const { return _displayNameText->text; }
  const std::string& TimestampText() const { return _timestampText->text; }
  const std::string& MessageText() const { return _chatMessageText->text; }
  AvatarDisplay* Avatar() const { return _avatarDisplay.Get(); }

 private:
  void ShowSender(const std::shared_ptr<QuenzoProfile>& profile);
  engine::Routine TimeRoutine(int64_t timeToken);
  engine::Ref<engine::Text> _displayNameText, _timestampText, _chatMessageText;
  engine::Ref<AvatarDisplay> _avatarDisplay;
  engine::Ref<engine::RectTransform> _bubbleContainer;
  std::shared_ptr<Messaging::ChatCellViewData> _data;
  int64_t _timeToken = 0;
};

}  // namespace Quenzo
