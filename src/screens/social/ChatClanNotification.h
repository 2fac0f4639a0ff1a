#pragma once
// A clan notice in the chat: who joined, left or was kicked, with their picture, or that the
// clan was created, with its badge.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

class AvatarDisplay;
class ClanBadge;
class QuenzoProfile;

namespace Messaging {
class ChatCellViewData;
}

enum class ChatClanNotificationType { Join = 0, Leave = 1, Kick = 2, Created = 3 };

class ChatClanNotification : public engine::Component {
 public:
  static ChatClanNotification* Make(engine::Transform& row, const std::string& name);
  // A name longer than this many characters is cut and ends in "...".
  static constexpr int cMaxNameLength = 12;

  // `titlePlayerID` is the sender's id from the envelope.
  void Init(ChatClanNotificationType type, const std::shared_ptr<Messaging::ChatCellViewData>& data,
            const std::string& titlePlayerID);
  void SetText(ChatClanNotificationType type, const std::shared_ptr<QuenzoProfile>& profile);

  const std::string& DisplayText() const { return _displayText->text; }
  bool AvatarShown() const;
  bool BadgeShown() const;

 private:
  engine::Ref<engine::RectTransform> _container;
  engine::Ref<engine::Text> _displayText;
  engine::Ref<ClanBadge> _clanBadge;
  engine::Ref<AvatarDisplay> _avatarDisplay;
  std::shared_ptr<Messaging::ChatCellViewData> _data;
};

}  // namespace Quenzo
