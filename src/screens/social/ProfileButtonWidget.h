#pragma once
// The profile bar: a compact row with a player's picture, name and online status and the
// actions that fit the relation. Its picture opens the profile view; the bar itself opens
// the chat when it was given a chat action.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "screens/social/ProfileBarWidgetArea.h"

namespace Quenzo {

class AvatarDisplay;
class OnlineStatusUI;
class QuenzoProfile;

class ProfileButtonWidget : public engine::Component {
 public:
  using Mode = ProfileBarWidgetArea::Mode;
  using OpenChat = std::function<void(const std::shared_ptr<Quenzo::QuenzoProfile>&)>;

  // A bar under `parent`, as a scene holds one.
  static ProfileButtonWidget* Make(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                   engine::Vector2 position, engine::Vector2 size);

  void Init(std::shared_ptr<Quenzo::QuenzoProfile> profile, OpenChat onOpenChatCallback);
  void Refresh();
  void OnPressed();
  void OnProfilePressed();
  void OnChatPressed();
  void OnEnable() override;
  void OnDisable() override;

  const std::shared_ptr<Quenzo::QuenzoProfile>& QuenzoProfile() const { return _quenzoProfile; }
  Mode CurrentMode() const { return _mode; }
  ProfileBarWidgetArea* InteractionArea() const { return _interactionArea.Get(); }
  const std::string& DisplayNameText() const { return _displayName->text; }

 private:
  void Subscribe();
  engine::Ref<AvatarDisplay> _avatarDisplay;
  engine::Ref<ProfileBarWidgetArea> _interactionArea;
  engine::Ref<engine::Text> _displayName;
  engine::Ref<OnlineStatusUI> _onlineStatus;
  std::shared_ptr<Quenzo::QuenzoProfile> _quenzoProfile;
  OpenChat _onOpenChatCallback;
  engine::Connection _profileUpdated;
  Mode _mode = Mode::NonFriend;
  bool _initiated = false;
};

}  // namespace Quenzo
