/*
 * Builds a popup that takes a typed player id, sends it as a friend request and reports the
 * outcome. Each edit of the field decides whether the submit button can be pressed. A press sends
 * the text and leads to one of two callbacks: success refreshes the friends data and then closes
 * the popup, while a refusal shows an error over the open popup. Both paths hide the spinner
 * before anything else is shown.
 */
#include "screens/social/AddFriendByIDPopup.h"

#include "data/ProfileService.h"
#include "data/ServerResponse.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "screens/social/NotificationService.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/ClientPlayerFriends.h"

namespace Quenzo {

using namespace engine;
using ClientServerShared::ErrorHandling::QuenzoErrorCode;

void AddFriendByIDPopup::Awake() {
  auto parts = SocialPopupLayout::Build(*this, "AddFriendByIDCloseButton", {860, 700});
  parts.title->text = Tr("add-friend-by-id");
  parts.body->text = Tr("add-friend-by-id-body");
  _playerIDInput = SocialPopupLayout::AddField(*parts.panel, "PlayerIDInput", {0, -20}, Tr("player-id"), cIDLimit);
  Ref<AddFriendByIDPopup> self(this);
  // The handlers hold a Ref and test it, so a call that arrives after the popup is gone does
  // nothing.
  _playerIDInput->onValueChanged.Subscribe(*this, [self](const std::string&) {
    if (self) self->OnCharacterInput();
  });
  _playerIDInput->onSubmit.Subscribe(*this, [self](const std::string&) {
    // Submitting from the field does not go through the button, so the button's state is checked
    // here too; otherwise a two-character id could be sent.
    if (self && self->SubmitPressable()) self->OnSubmitPressed();
  });
  _submitButton = SocialPopupLayout::AddButton(*parts.panel, "AddFriendSubmitButton", Tr("send"), {0.5f, 0}, {0, 110},
                                               {400, 110}, Color{0.2f, 0.65f, 0.3f, 1}, [self] {
                                                 if (self) self->OnSubmitPressed();
                                               });
}

void AddFriendByIDPopup::Show(PopupLevel level) {
  Popup::Show(level);
  // The silent setter does not raise onValueChanged, so the button left enabled by an earlier id
  // has to be turned off by hand.
  _playerIDInput->SetTextWithoutNotify("");
  _submitButton->interactable = false;
}

void AddFriendByIDPopup::SetInput(const std::string& text) {
  _playerIDInput->SetTextWithoutNotify(text);
  // Called directly because the silent setter above skips the change handler.
  OnCharacterInput();
}

void AddFriendByIDPopup::OnCharacterInput() {
  // The size is in bytes: "ab" keeps the button off, "abc" turns it on.
  _submitButton->interactable = _playerIDInput->text().size() >= cMinimumIDLength;
}

void AddFriendByIDPopup::OnSubmitPressed() {
  if (_clanInvite) return;
  ClientPlayerFriends* friends = SocialPopupLayout::BeginFriendAction();
  if (!friends) return;
  Ref<AddFriendByIDPopup> self(this);
  friends->SendFriendRequest(
      _playerIDInput->text(),
      [self] {
        if (self) self->OnAddFriendSuccess();
      },
      [self](const ErrorCodes::QuenzoError& error) {
        if (self) self->OnAddFriendFailure(error);
      });
}

void AddFriendByIDPopup::OnAddFriendSuccess() {
  ClientPlayerFriends* friends = CurrentFriends();
  Ref<AddFriendByIDPopup> self(this);
  // With no friends object there is nothing to refresh, so the popup closes without a
  // confirmation.
  if (!friends) {
    SocialPopupLayout::HideSpinner();
    Hide(PopupLevel{});
    return;
  }
  friends->Refresh(
      false,
      [self] {
        // The spinner and the confirmation do not belong to this popup, so they are handled even
        // if it is gone; only Hide needs it alive.
        SocialPopupLayout::HideSpinner();
        if (self) self->Hide(PopupLevel{});
        SocialPopupLayout::ShowConfirmation(Tr("success"), Tr("add-friend-request-success-body"));
      },
      [self](PlayFabErrorCode code) {
        // Only the refresh failed here. The request itself had already succeeded, so the popup
        // still closes, and the error shown is the refresh's.
        SocialPopupLayout::HideSpinner();
        if (self) self->Hide(PopupLevel{});
        SocialPopupLayout::ShowError(Tr("error"), PlayfabUtils::ErrorMessageFromCode(code));
      });
}

// The popup and its text are left as they are, so the player can correct the id and send again.
void AddFriendByIDPopup::OnAddFriendFailure(const ErrorCodes::QuenzoError& error) {
  SocialPopupLayout::HideSpinner();
  SocialPopupLayout::ShowError(Tr("error"), Tr(FailureTerm(error)));
}

std::string AddFriendByIDPopup::FailureTerm(const ErrorCodes::QuenzoError& error) {
  // The code is optional and must be tested before the switch reads it. An error without one gives
  // the same term as a code not listed below, whereas Unknown has a term of its own.
  if (!error.QuenzoErrorCode) return "could-not-find-player";
  switch (*error.QuenzoErrorCode) {
    case QuenzoErrorCode::Unknown:
      return "unknown-error";
    case QuenzoErrorCode::FriendLimitReached:
      return "friend-limit-reached";
    case QuenzoErrorCode::FriendLimitReachedOnAdd:
      return "friend-limit-reached-on-add";
    case QuenzoErrorCode::FriendLimitReachedAfterReferral:
      return "friend-limit-reached-after-referral";
    case QuenzoErrorCode::PlayerOnBlockedList:
      return "player-on-blocked-list";
    case QuenzoErrorCode::AlreadyFriends:
      return "already-friends";
    case QuenzoErrorCode::CannotAddYourselfAsFriend:
      return "cannot-add-yourself-as-friend";
    case QuenzoErrorCode::AlreadySentFriendRequest:
      return "already-sent-friend-request";
    default:
      return "could-not-find-player";
  }
}

}  // namespace Quenzo
