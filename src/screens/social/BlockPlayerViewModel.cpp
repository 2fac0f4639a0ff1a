/*
 * Asks whether to block a player and, on yes, sends the request through ProfileService. The popup
 * is built once with empty button labels; showing it for a profile stores that profile and fills
 * in the texts. The request's answer may come after the popup has gone, so both callbacks hold a
 * Ref to it and test that before use. Success also updates the friend lists and closes the chat
 * and profile screens, while failure only closes the popup and reports the error.
 */
#include "screens/social/BlockPlayerViewModel.h"

#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "foundation/QuenzoError.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/social/FriendChatViewModel.h"
#include "screens/social/ProfileViewModel.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/ClientPlayerFriends.h"

namespace Quenzo {

using namespace engine;
using ClientServerShared::ErrorHandling::QuenzoErrorCode;

void BlockPlayerViewModel::Awake() {
  auto parts = SocialPopupLayout::Build(*this, "BlockCloseButton", {820, 620});
  _title = parts.title;
  _body = parts.body;
  Ref<BlockPlayerViewModel> self(this);
  // The button centres lie 360 apart and each button is 300 wide, which leaves a gap of 60 between
  // them.
  auto* yes = SocialPopupLayout::AddButton(*parts.panel, "BlockYesButton", "", {0.5f, 0}, {-180, 110}, {300, 110},
                                           Color{0.7f, 0.25f, 0.25f, 1}, [self] {
                                             if (self) self->BlockPlayer();
                                           });
  _yesButtonText = UiKit::LabelOf(*yes);
  auto* no = SocialPopupLayout::AddButton(*parts.panel, "BlockNoButton", "", {0.5f, 0}, {180, 110}, {300, 110},
                                          Color{0.3f, 0.35f, 0.5f, 1}, [self] {
                                            if (self) self->Hide(PopupLevel{});
                                          });
  _noButtonText = UiKit::LabelOf(*no);
}

// The profile is kept because the yes button passes no argument: BlockPlayer reads it from
// `_profile` later.
void BlockPlayerViewModel::Show(std::shared_ptr<QuenzoProfile> profile) {
  Popup::Show(PopupLevel{});
  _profile = std::move(profile);
  Init(_profile);
}

// Writes all four texts on each showing, so they follow the language Tr uses at that time. A null
// profile gives an empty name before the question mark.
void BlockPlayerViewModel::Init(const std::shared_ptr<QuenzoProfile>& profile) {
  _title->text = Tr("block-player-title");
  _body->text = Tr("block-player-body") + " " + (profile ? profile->DisplayName() : "") + "?";
  _yesButtonText->text = Tr("yes");
  _noButtonText->text = Tr("no");
}

void BlockPlayerViewModel::BlockPlayer() {
  auto* profiles = Service<ProfileService>::Get();
  // Leaves before the spinner starts, since only the two callbacks below take it down again.
  if (!profiles || !_profile) return;
  SocialPopupLayout::ShowSpinner();
  Ref<BlockPlayerViewModel> self(this);
  // The callbacks keep their own pointer to the profile: `_profile` may name another player by the
  // time the answer comes, and the list removal and the message must be about the one who was
  // blocked.
  std::shared_ptr<QuenzoProfile> blocked = _profile;
  profiles->BlockPlayer(
      blocked->MasterPlayerID(),
      [self, blocked] {
        // The spinner is not tied to this popup, so it is hidden even when `self` has gone.
        SocialPopupLayout::HideSpinner();
        if (self) self->Hide(PopupLevel{});
        // Services and screens are looked up again here rather than captured, because they may
        // have changed while the request ran.
        if (auto* service = Service<ProfileService>::Get(); service && service->ClientPlayerFriends())
          service->ClientPlayerFriends()->RemoveBlockedUserFromLists(blocked);
        if (auto* chat = FindScreen<FriendChatViewModel>()) chat->CloseChatPanel();
        if (auto* view = Service<ProfileViewModel>::Get()) view->Hide(PopupLevel{});
        SocialPopupLayout::ShowConfirmation(
            Tr("success"), blocked->DisplayName() + ", " + Tr("block-player-success-user-blocked-successfully"));
      },
      [self](const ErrorCodes::QuenzoError& error) {
        SocialPopupLayout::HideSpinner();
        if (self) self->Hide(PopupLevel{});
        // A player who is already blocked gets a text of their own; other errors get the general
        // text with the error's details after it.
        const bool already = error.QuenzoErrorCode == QuenzoErrorCode::PlayerOnBlockedList;
        SocialPopupLayout::ShowError(Tr("error"),
                                     already ? Tr("block-player-fail-user-already-blocked")
                                             : Tr("block-player-error-body") + SocialPopupLayout::ErrorText(error));
      });
}

}  // namespace Quenzo
