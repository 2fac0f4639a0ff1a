/*
 * Builds a player's row and keeps it in step with the profile. Make creates the button and its
 * parts, Init binds a profile and an optional chat action, and Refresh derives the mode and hands
 * the profile on to the picture, name, status line and action area. The profile's update event
 * leads back to Refresh; OnDisable drops that connection and OnEnable renews it.
 */
#include "screens/social/ProfileButtonWidget.h"

#include "data/PlayerFriend.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "screens/Screens.h"
#include "screens/social/AvatarDisplay.h"
#include "screens/social/OnlineStatusUI.h"
#include "screens/social/ProfileViewModel.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

ProfileButtonWidget* ProfileButtonWidget::Make(Transform& parent, const std::string& name, Vector2 anchor,
                                               Vector2 position, Vector2 size) {
  auto* button = UiKit::MakeButton(parent, name, "", anchor, position, size, Color{0.22f, 0.26f, 0.38f, 1});
  // The row has its own name label beside the picture, so the button's built-in one is hidden.
  UiKit::LabelOf(*button)->gameObject().SetActive(false);
  auto* bar = button->gameObject().AddComponent<ProfileButtonWidget>();
  // Leaves 16 units of the height free. A bar 116 high gets a picture of 100, placed at x 58, with
  // the name at x 330.
  const float picture = size.y - 16;
  bar->_avatarDisplay = AvatarDisplay::Make(button->transform(), {0, 0.5f}, {8 + picture * 0.5f, 0}, picture);
  bar->_displayName = UiKit::Label(
      UiKit::Rect(button->transform(), "DisplayName", {0, 0.5f}, {picture + 230, 16}, {400, 50})->transform(), "", 40,
      TextAnchor::MiddleLeft);
  auto* status = UiKit::Rect(button->transform(), "OnlineStatus", {0, 0.5f}, {picture + 230, -28}, {400, 40});
  bar->_onlineStatus = status->gameObject().AddComponent<OnlineStatusUI>();
  bar->_onlineStatus->Build(28);
  // Hidden until the status component finds a relation in its own Refresh and activates the
  // object.
  status->gameObject().SetActive(false);
  auto* area = UiKit::Rect(button->transform(), "InteractionArea", {1, 0.5f}, {-175, 0}, {330, size.y - 10});
  bar->_interactionArea = area->gameObject().AddComponent<ProfileBarWidgetArea>();
  bar->_interactionArea->Build();
  Ref<ProfileButtonWidget> self(bar);
  button->onClick.Subscribe(*bar, [self] {
    if (self) self->OnPressed();
  });
  return bar;
}

void ProfileButtonWidget::Init(std::shared_ptr<Quenzo::QuenzoProfile> profile, OpenChat onOpenChatCallback) {
  if (!profile) {
    Log::Error("NULL quenzoprofile passed into ProfileButtonWidget");
    return;
  }
  // A bar reused for another player listens to that one only.
  if (_quenzoProfile != profile) _profileUpdated.Disconnect();
  _quenzoProfile = std::move(profile);
  _onOpenChatCallback = std::move(onOpenChatCallback);
  Subscribe();
  Refresh();
  // Until this is set, OnEnable and OnDisable leave the subscription alone, as there is no profile
  // to follow yet.
  _initiated = true;
}

void ProfileButtonWidget::Subscribe() {
  // Init and OnEnable both come here; the test for a live connection keeps one update from
  // refreshing the row twice.
  if (_profileUpdated.Connected() || !_quenzoProfile) return;
  Ref<ProfileButtonWidget> self(this);
  _profileUpdated = _quenzoProfile->OnProfileUpdated.Subscribe([self] {
    if (self) self->Refresh();
  });
}

void ProfileButtonWidget::OnEnable() {
  if (_initiated) Subscribe();
}

void ProfileButtonWidget::OnDisable() {
  if (_initiated) _profileUpdated.Disconnect();
}

void ProfileButtonWidget::Refresh() {
  if (!_quenzoProfile) return;
  const PlayerFriend* relation = _quenzoProfile->PlayerFriend().get();
  // The order decides. A claimable reward also requires Friend, so it must be tested before the
  // plain friend case or it would never be reached. A referred friend with a claimable reward gets
  // ClaimReward, and Message at the next refresh after it stops being claimable. No relation, or
  // some other status, ends as NonFriend.
  if (_quenzoProfile->IsOurProfile())
    _mode = Mode::OwnProfile;
  else if (relation && relation->Status() == FriendStatus::Friend && relation->IsReferedByPlayer() &&
           _quenzoProfile->ReferralRewardClaimable())
    _mode = Mode::ClaimReward;
  else if (relation && relation->Status() == FriendStatus::Friend)
    _mode = Mode::Message;
  else if (relation && relation->Status() == FriendStatus::Unconfirmed)
    _mode = Mode::Invite;
  else
    _mode = Mode::NonFriend;
  if (auto* area = _interactionArea.Get()) area->Show(this, _mode);
  if (auto* avatar = _avatarDisplay.Get()) avatar->Init(_quenzoProfile);
  if (_displayName) _displayName->text = _quenzoProfile->DisplayName();
  if (auto* status = _onlineStatus.Get()) status->Init(_quenzoProfile);
}

void ProfileButtonWidget::OnPressed() {
  // Running tweens are ended first, so quick presses do not pile several punches onto one scale.
  Tween::KillTweensOf(&transform(), true);
  Tween::PunchScale(transform(), {-0.025f, -0.025f, -0.025f}, 0.3f, 3, 1.0f);
  // A bar given no chat action still plays the punch but opens nothing.
  if (_onOpenChatCallback && _quenzoProfile) _onOpenChatCallback(_quenzoProfile);
}

void ProfileButtonWidget::OnProfilePressed() {
  if (!_quenzoProfile) return;
  if (auto* view = EnsureScreenOnTop<ProfileViewModel>("ProfileViewModel")) view->Show(_quenzoProfile);
}

void ProfileButtonWidget::OnChatPressed() { Log::Error("Chat pressed"); }

}  // namespace Quenzo
