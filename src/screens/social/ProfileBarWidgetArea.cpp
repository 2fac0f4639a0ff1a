/*
 * Holds the action areas at the end of a profile bar and shows at most one of them, picked by the
 * mode that the bar works out from the relation. Build has to run first; Show then remembers the
 * bar, and the accept and decline handlers read the player from it when they are pressed. Both
 * requests run under a spinner that their success and failure callbacks take down again.
 */
#include "screens/social/ProfileBarWidgetArea.h"

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/EnumNames.h"
#include "foundation/Service.h"
#include "screens/social/NotificationBadge.h"
#include "screens/social/NotificationService.h"
#include "screens/social/ProfileButtonWidget.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/ClientPlayerFriends.h"
#include "social/SharedMessagingUtils.h"

namespace Quenzo {

using namespace engine;

namespace {

// The name of the backend's code; a refusal of our own cloud functions has only a game code.
std::string FailureName(const ErrorCodes::QuenzoError& error) {
  if (error.PlayFabErrorCode) return ToString(*error.PlayFabErrorCode);
  return SocialPopupLayout::ErrorText(error);
}

}  // namespace

void ProfileBarWidgetArea::Build() {
  Ref<ProfileBarWidgetArea> self(this);
  _messageArea = UiKit::Fill(transform(), "MessageArea");
  UiKit::Label(_messageArea->transform(), Tr("chat"), 34);
  _newMessagesBadge = NotificationBadge::Make(_messageArea->transform(), SeenService::SeenType::FriendChatChannel);
  _inviteArea = UiKit::Fill(transform(), "InviteArea");
  auto* accept = UiKit::MakeButton(_inviteArea->transform(), "AcceptFriendButton", Tr("accept"), {0.25f, 0.5f}, {0, 0},
                                   {150, 90}, Color{0.2f, 0.65f, 0.3f, 1});
  // The handlers hold a Ref instead of a bare this, and do nothing once this component is gone.
  accept->onClick.Subscribe(*this, [self] {
    if (self) self->OnAcceptFriendInvite();
  });
  auto* decline = UiKit::MakeButton(_inviteArea->transform(), "DeclineFriendButton", Tr("decline"), {0.75f, 0.5f},
                                    {0, 0}, {150, 90}, Color{0.6f, 0.25f, 0.25f, 1});
  decline->onClick.Subscribe(*this, [self] {
    if (self) self->OnDeclineFriendInvite();
  });
  _addFriendArea = UiKit::Fill(transform(), "AddFriendArea");
  _claimRewardArea = UiKit::Fill(transform(), "ClaimRewardArea");
  _claimRewardButton = UiKit::MakeButton(_claimRewardArea->transform(), "ClaimReferralButton", Tr("claim"),
                                         {0.5f, 0.5f}, {0, 0}, {260, 90}, Color{0.85f, 0.6f, 0.15f, 1});
  _claimRewardButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnClaimReferralReward();
  });
  // The areas fill the same rectangle, so all start hidden and none covers another before the
  // first Show.
  for (auto* area : {_messageArea.Get(), _inviteArea.Get(), _addFriendArea.Get(), _claimRewardArea.Get()})
    area->gameObject().SetActive(false);
}

void ProfileBarWidgetArea::Show(ProfileButtonWidget* bar, Mode mode) {
  // Kept for the later presses: accept and decline act on the profile this bar has then, not on a
  // copy made here.
  _profileButtonWidget = bar;
  // Clearing first lets a bar change relation or player. Going from Invite to Message, the two
  // buttons disappear before the chat mark is turned on.
  for (auto* area : {_messageArea.Get(), _inviteArea.Get(), _addFriendArea.Get(), _claimRewardArea.Get()})
    UiKit::SetActive(area, false);
  const QuenzoProfile* profile = bar ? bar->QuenzoProfile().get() : nullptr;
  switch (mode) {
    case Mode::ClaimReward:
      UiKit::SetActive(_claimRewardArea.Get(), true);
      break;
    case Mode::Message:
      UiKit::SetActive(_messageArea.Get(), true);
      // The channel is derived from our own master id and the other player's, so it has to be set
      // again whenever the bar gets another profile. Without a profile the badge is left as it
      // was.
      if (_newMessagesBadge && profile)
        _newMessagesBadge->SetChannelID(ClientServerShared::Messaging::SharedMessagingUtils::GetFriendChannelID(
            ClientPlayerInfo::MasterPlayerID(), profile->MasterPlayerID()));
      break;
    case Mode::Invite:
      UiKit::SetActive(_inviteArea.Get(), true);
      break;
    // These two modes offer no action, so the areas stay hidden as cleared above.
    case Mode::OwnProfile:
    case Mode::NonFriend:
      break;
  }
}

void ProfileBarWidgetArea::OnAcceptFriendInvite() {
  auto* bar = _profileButtonWidget.Get();
  // Passes on whether there is a player to act on. The code below uses the bar without another
  // test, so it relies on a null result when this argument is false.
  ClientPlayerFriends* friends = SocialPopupLayout::BeginFriendAction(bar && bar->QuenzoProfile());
  if (!friends) return;
  // The answer can arrive after the bar was destroyed, so the callback holds a Ref and not the
  // bare pointer.
  Ref<ProfileButtonWidget> barRef(bar);
  friends->AcceptFriendInvite(
      bar->QuenzoProfile()->MasterPlayerID(),
      [barRef] {
        // Refresh works the mode out again and calls Show, so once the relation reads as Friend
        // the buttons give way. The spinner is hidden whether or not the bar still exists.
        if (barRef) barRef->Refresh();
        SocialPopupLayout::HideSpinner();
      },
      [](const ErrorCodes::QuenzoError& error) {
        // Taken down before the error is shown, so that the spinner does not stay up with the
        // popup.
        SocialPopupLayout::HideSpinner();
        SocialPopupLayout::ShowError("Error", FailureName(error));
      });
}

void ProfileBarWidgetArea::OnDeclineFriendInvite() {
  auto* bar = _profileButtonWidget.Get();
  ClientPlayerFriends* friends = SocialPopupLayout::BeginFriendAction(bar && bar->QuenzoProfile());
  if (!friends) return;
  // Neither callback captures the bar, so the result is reported even when the row has gone in the
  // meantime.
  friends->RejectFriendRequest(
      bar->QuenzoProfile()->MasterPlayerID(),
      [] {
        SocialPopupLayout::HideSpinner();
        SocialPopupLayout::ShowConfirmation("Confirmation", "Friend Request rejected");
      },
      [](const ErrorCodes::QuenzoError& error) {
        SocialPopupLayout::HideSpinner();
        SocialPopupLayout::ShowError("Error", FailureName(error));
      });
}

void ProfileBarWidgetArea::OnClaimReferralReward() { Log::Error("Claiming reward"); }

void ProfileBarWidgetArea::OnAddFriend() {}

// These queries read the areas themselves, which leaves no separate flag to keep in step with
// Show.
bool ProfileBarWidgetArea::MessageAreaShown() const { return UiKit::IsActive(_messageArea.Get()); }
bool ProfileBarWidgetArea::InviteAreaShown() const { return UiKit::IsActive(_inviteArea.Get()); }
bool ProfileBarWidgetArea::AddFriendAreaShown() const { return UiKit::IsActive(_addFriendArea.Get()); }
bool ProfileBarWidgetArea::ClaimRewardAreaShown() const { return UiKit::IsActive(_claimRewardArea.Get()); }

}  // namespace Quenzo
