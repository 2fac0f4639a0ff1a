/*
 * Asks for confirmation before a friend is removed, then closes the screens that may still show
 * that player. Awake builds the popup with blank buttons, and Show stores the profile and has Init
 * fill in the texts. ConfirmButton sends the request and leaves the rest to its callbacks, so the
 * popup stays open until the service answers.
 */
#include "screens/social/RemoveFriendViewModel.h"

#include <fmt/format.h>

#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "foundation/QuenzoError.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/social/FriendChatViewModel.h"
#include "screens/social/NotificationService.h"
#include "screens/social/ProfileViewModel.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/ClientPlayerFriends.h"

namespace Quenzo {

using namespace engine;

void RemoveFriendViewModel::Awake() {
  auto parts = SocialPopupLayout::Build(*this, "RemoveFriendCloseButton", {820, 620});
  _title = parts.title;
  _body = parts.body;
  Ref<RemoveFriendViewModel> self(this);
  // Both labels start empty; Init writes them at each showing, so they follow the current
  // language.
  auto* yes = SocialPopupLayout::AddButton(*parts.panel, "RemoveFriendYesButton", "", {0.5f, 0}, {-180, 110},
                                           {300, 110}, Color{0.75f, 0.45f, 0.15f, 1}, [self] {
                                             if (self) self->ConfirmButton();
                                           });
  _yesButtonText = UiKit::LabelOf(*yes);
  auto* no = SocialPopupLayout::AddButton(*parts.panel, "RemoveFriendNoButton", "", {0.5f, 0}, {180, 110}, {300, 110},
                                          Color{0.3f, 0.35f, 0.5f, 1}, [self] {
                                            if (self) self->Hide(PopupLevel{});
                                          });
  _noButtonText = UiKit::LabelOf(*no);
}

void RemoveFriendViewModel::Show(std::shared_ptr<QuenzoProfile> profile) {
  Popup::Show(PopupLevel{});
  _profile = std::move(profile);
  Init(_profile);
}

void RemoveFriendViewModel::Init(const std::shared_ptr<QuenzoProfile>& profile) {
  _title->text = Tr("remove-friend-title");
  // The pattern is known only at run time, so fmt::runtime is needed to skip the compile-time
  // check. "Remove {}?" with "Ann" becomes "Remove Ann?"; a null profile puts in an empty name.
  _body->text = fmt::format(fmt::runtime(Tr("remove-friend-body")), profile ? profile->DisplayName() : "");
  _yesButtonText->text = Tr("yes");
  _noButtonText->text = Tr("no");
}

void RemoveFriendViewModel::ConfirmButton() {
  auto* profiles = Service<ProfileService>::Get();
  ClientPlayerFriends* friends = profiles ? profiles->ClientPlayerFriends() : nullptr;
  // No profile ends the press silently, while a missing friends service is reported as being
  // offline.
  if (!_profile) return;
  if (!friends) {
    NotificationService::ShowFeedback(Tr("offline"));
    return;
  }
  SocialPopupLayout::ShowSpinner();
  Ref<RemoveFriendViewModel> self(this);
  // A separate copy, because another Show may replace _profile before the answer; the confirmation
  // must name the player who was removed.
  std::shared_ptr<QuenzoProfile> removed = _profile;
  friends->RemoveFriend(
      removed->MasterPlayerID(),
      [self, removed] {
        SocialPopupLayout::HideSpinner();
        // Only this step needs the popup. The confirmation and the closing of chat and profile
        // view go ahead without it.
        if (self) self->Hide(PopupLevel{});
        SocialPopupLayout::ShowConfirmation("Friend Removed", removed->DisplayName() + " " + Tr("friend-removed"));
        if (auto* chat = FindScreen<FriendChatViewModel>()) chat->CloseChatPanel();
        if (auto* view = Service<ProfileViewModel>::Get()) view->Hide(PopupLevel{});
      },
      [](const ErrorCodes::QuenzoError& error) {
        // The popup is not hidden on failure, so the player can try again.
        SocialPopupLayout::HideSpinner();
        SocialPopupLayout::ShowError(Tr("error"), Tr("remove-friend-error-body") + SocialPopupLayout::ErrorText(error));
      });
}

}  // namespace Quenzo
