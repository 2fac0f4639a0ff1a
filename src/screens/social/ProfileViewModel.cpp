/*
 * Drives the profile popup: it builds the parts, derives the relation to the shown player and runs
 * the friend actions behind the buttons. Show stores the profile and RefreshUI turns it into
 * relation flags, texts and a layout. The actions send the stored profile's id to the friends
 * service and finish in callbacks. Those callbacks hold weak references, as the view may be gone
 * by the time an answer comes.
 */
#include "screens/social/ProfileViewModel.h"

#include "data/PlayerFriend.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/menu/ChangeNameViewModel.h"
#include "screens/social/NotificationService.h"
#include "screens/social/ProfileDropdownButton.h"
#include "screens/social/ProfileUIController.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/ClientPlayerFriends.h"

namespace Quenzo {

using namespace engine;

namespace {

// Shared ending of the failed friend actions. The spinner goes first so it does not stay up with
// the error; the body is the action's own text followed by the error's.
void ShowFailure(const char* bodyTerm, const ErrorCodes::QuenzoError& error) {
  SocialPopupLayout::HideSpinner();
  SocialPopupLayout::ShowError(Tr("error"), Tr(bodyTerm) + SocialPopupLayout::ErrorText(error));
}

}  // namespace

void ProfileViewModel::Awake() {
  Service<ProfileViewModel>::Register(this, true);
  auto parts = SocialPopupLayout::Build(*this, "ProfileCloseButton", {900, 1000});
  auto* controllerRect = UiKit::Fill(parts.panel->transform(), "ProfileUIController");
  _profileUIController = controllerRect->gameObject().AddComponent<ProfileUIController>();
  // Build has to run before the binding below, since it creates the buttons whose pointers are
  // used there.
  const auto buttons = _profileUIController->Build(controllerRect->transform());
  Ref<ProfileViewModel> self(this);
  // Ties a button to a member function through a weak reference, so a click that outlives the view
  // is dropped.
  auto bind = [this, &self](Button* button, void (ProfileViewModel::*act)()) {
    button->onClick.Subscribe(*this, [self, act] {
      if (self) (self.Get()->*act)();
    });
  };
  bind(buttons.addFriend, &ProfileViewModel::OnAddFriendButtonPressed);
  bind(buttons.chat, &ProfileViewModel::OnChatButtonPressed);
  bind(buttons.inviteSent, &ProfileViewModel::OnRetractFriendInvitePressed);
  bind(buttons.declineFriendInvite, &ProfileViewModel::OnDeclineFriendInvitePressed);
  bind(buttons.editName, &ProfileViewModel::EditProfileNameButton);
  Ref<ProfileUIController> controller(_profileUIController.Get());
  // Copying needs only the controller's own profile, so this click goes there directly and checks
  // the controller's lifetime instead of the view's.
  buttons.copyID->onClick.Subscribe(*this, [controller] {
    if (controller) controller->CopyIDToClipboard();
  });
  _profileDropdownButton = ProfileDropdownButton::Make(parts.panel->transform());
}

void ProfileViewModel::OnDestroy() { Service<ProfileViewModel>::Unregister(this, true); }

void ProfileViewModel::Show(std::shared_ptr<QuenzoProfile> profile) {
  Popup::Show(PopupLevel{});
  _quenzoProfile = std::move(profile);
  RefreshUI(_quenzoProfile);
}

// Reads the relation afresh on each call, which is why the actions call it once the service has
// answered. The profile is not stored here; the actions use the one kept by Show.
void ProfileViewModel::RefreshUI(const std::shared_ptr<QuenzoProfile>& profile) {
  const PlayerFriend* relation = profile ? profile->PlayerFriend().get() : nullptr;
  // A relation has one status, so at most one of the three flags is true. A null profile or a
  // missing relation clears them all.
  _isFriend = relation && relation->Status() == FriendStatus::Friend;
  _isUnconfirmedFriend = relation && relation->Status() == FriendStatus::Unconfirmed;
  _isPendingFriend = relation && relation->Status() == FriendStatus::Pending;
  // Set even for a null profile, so a caller that refreshes a hidden view has to clear it again.
  _profileOpen = true;
  if (!profile) return;
  if (auto* dropdown = _profileDropdownButton.Get()) dropdown->Init(profile);
  ProfileUIController* controller = _profileUIController.Get();
  if (!controller) return;
  controller->TitleAvatarSetup(profile);
  controller->ClanCheck();
  // Our own profile wins over any relation. No relation, or a status outside the three flags,
  // keeps the plain player style.
  ProfileStyle style = ProfileStyle::Player;
  if (profile->IsOurProfile())
    style = ProfileStyle::SelfPlayer;
  else if (_isFriend)
    style = ProfileStyle::Friend;
  else if (_isPendingFriend)
    style = ProfileStyle::PendingFriend;
  else if (_isUnconfirmedFriend)
    style = ProfileStyle::UnconfirmedFriend;
  controller->ProfileType(style);
}

// The profile is kept, so a callback can still refresh from it after the view is hidden.
void ProfileViewModel::Hide(PopupLevel level) {
  Popup::Hide(level);
  _profileOpen = false;
}

void ProfileViewModel::EditProfileNameButton() {
  if (auto* popup = EnsureScreenOnTop<ChangeNameViewModel>("ChangeNameViewModel")) popup->Show();
  SocialPopupLayout::PlaySound("ChangeDisplayName");
}

void ProfileViewModel::OnChatButtonPressed() { Log::Error("OnChatButtonPressed()"); }

// One button does two jobs: if this player has already invited us it accepts that invite,
// otherwise it sends a request. The flag comes from the last RefreshUI.
void ProfileViewModel::OnAddFriendButtonPressed() {
  SocialPopupLayout::PlaySound("GenericPopup");
  ClientPlayerFriends* friends = SocialPopupLayout::BeginFriendAction(_quenzoProfile != nullptr);
  // A null result means the action cannot go on; the profile is used without a further check only
  // after this point.
  if (!friends) return;
  Ref<ProfileViewModel> self(this);
  auto failed = [](const ErrorCodes::QuenzoError& error) { ShowFailure("add-friend-error-body", error); };
  if (_isUnconfirmedFriend) {
    friends->AcceptFriendInvite(
        _quenzoProfile->MasterPlayerID(),
        [self] {
          SocialPopupLayout::HideSpinner();
          // Accepting changes the relation, so the layout is chosen again, while the confirmation
          // appears even if the view is gone.
          if (self) self->RefreshUI(self->_quenzoProfile);
          SocialPopupLayout::ShowConfirmation(Tr("success"), Tr("add-friend-success-body"));
        },
        failed);
    return;
  }
  friends->SendFriendRequest(
      _quenzoProfile->MasterPlayerID(),
      [] {
        SocialPopupLayout::HideSpinner();
        SocialPopupLayout::ShowConfirmation(Tr("success"), Tr("add-friend-request-success-body"));
      },
      failed);
}

// Rejects the invite and closes the view on success; a failure leaves it open with the error
// shown.
void ProfileViewModel::OnDeclineFriendInvitePressed() {
  ClientPlayerFriends* friends = SocialPopupLayout::BeginFriendAction(_quenzoProfile != nullptr);
  if (!friends) return;
  Ref<ProfileViewModel> self(this);
  friends->RejectFriendRequest(
      _quenzoProfile->MasterPlayerID(),
      [self] {
        if (self) {
          self->Hide(PopupLevel{});
          // Brings the flags and buttons up to date for the rejected invite, but also marks the
          // view open, hence the reset that follows.
          self->RefreshUI(self->_quenzoProfile);
          // Shown again only by a new Show.
          self->_profileOpen = false;
        }
        SocialPopupLayout::HideSpinner();
        SocialPopupLayout::ShowConfirmation(Tr("success"), Tr("decline-friend-success-body"));
      },
      [](const ErrorCodes::QuenzoError& error) { ShowFailure("decline-friend-error-body", error); });
}

// Takes back an invite we sent. Unlike declining, success keeps the view open and redraws it for
// the new relation.
void ProfileViewModel::OnRetractFriendInvitePressed() {
  ClientPlayerFriends* friends = SocialPopupLayout::BeginFriendAction(_quenzoProfile != nullptr);
  if (!friends) return;
  Ref<ProfileViewModel> self(this);
  friends->RetractFriendInvite(
      _quenzoProfile->MasterPlayerID(),
      [self] {
        if (self) self->RefreshUI(self->_quenzoProfile);
        SocialPopupLayout::HideSpinner();
        SocialPopupLayout::ShowConfirmation(Tr("success"), Tr("retract-friend-success-body"));
      },
      [](const ErrorCodes::QuenzoError& error) { ShowFailure("retract-friend-error-body", error); });
}

}  // namespace Quenzo
