/*
 * Lays out the profile view's widgets and fills them for one player at a time. Build creates
 * everything the other methods write to, so it comes first, and it hands the buttons back for the
 * caller to attach handlers. TitleAvatarSetup stores the profile that ClanCheck and
 * CopyIDToClipboard later read, so it must run before them. ProfileType then switches between the
 * layout for our own profile and the one for others.
 */
#include "screens/social/ProfileUIController.h"

#include "data/QuenzoProfile.h"
#include "data/TitleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Clipboard.h"
#include "foundation/Service.h"
#include "screens/social/AvatarDisplay.h"
#include "screens/social/NotificationService.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/ClansService.h"

namespace Quenzo {

using namespace engine;

// Keeps references to the widgets that change later and returns plain pointers to the buttons.
// Edit-name and copy are only returned, since their visibility is never set on its own here.
ProfileUIController::Buttons ProfileUIController::Build(Transform& panel) {
  Buttons buttons;
  _titleText = UiKit::Label(UiKit::Rect(panel, "ProfileTitle", {0.5f, 1}, {0, -80}, {660, 90})->transform(), "", 50);
  _avatarDisplay = AvatarDisplay::Make(panel, {0.5f, 1}, {0, -260}, 220);
  _localizedPlayerIDTag = UiKit::Label(UiKit::Rect(panel, "PlayerIDTag", {0.5f, 1}, {0, -415}, {700, 50})->transform(),
                                       "", 32, TextAnchor::MiddleCenter, Color{0.75f, 0.78f, 0.85f, 1});
  _playerID = UiKit::Label(UiKit::Rect(panel, "PlayerID", {0.5f, 1}, {-60, -470}, {600, 56})->transform(), "", 30,
                           TextAnchor::MiddleCenter);
  buttons.copyID = UiKit::MakeButton(panel, "CopyPlayerIDButton", Tr("copy"), {0.5f, 1}, {330, -470}, {140, 66},
                                     Color{0.3f, 0.35f, 0.5f, 1});
  // This container and the one for other players take the same place and size, so just one of them
  // should be active; ProfileType sees to that.
  _selfProfileContainer = UiKit::Rect(panel, "SelfProfile", {0.5f, 1}, {0, -600}, {800, 160});
  _selfProfileUsernameText = UiKit::Label(
      UiKit::Rect(_selfProfileContainer->transform(), "Name", {0.5f, 1}, {0, -35}, {780, 70})->transform(), "", 46);
  buttons.editName = UiKit::MakeButton(_selfProfileContainer->transform(), "EditProfileNameButton", Tr("change-name"),
                                       {0.5f, 0}, {0, 40}, {420, 80});
  _otherProfileContainer = UiKit::Rect(panel, "OtherProfile", {0.5f, 1}, {0, -600}, {800, 160});
  _usernameText = UiKit::Label(
      UiKit::Rect(_otherProfileContainer->transform(), "Name", {0.5f, 1}, {0, -35}, {780, 70})->transform(), "", 46);
  auto& other = _otherProfileContainer->transform();
  // Add and decline are anchored at 0.3 and 0.72 of the width, 240 and 576 out of 800, because an
  // unconfirmed friend shows both side by side. Chat and invite-sent share the middle, as no style
  // shows them together.
  _addFriendButton = buttons.addFriend = UiKit::MakeButton(other, "AddFriendButton", Tr("add-friend"), {0.3f, 0},
                                                           {0, 40}, {340, 80}, Color{0.2f, 0.65f, 0.3f, 1});
  _chatButton = buttons.chat = UiKit::MakeButton(other, "ProfileChatButton", Tr("chat"), {0.5f, 0}, {0, 40}, {340, 80});
  _inviteSentButton = buttons.inviteSent = UiKit::MakeButton(other, "InviteSentButton", Tr("invite-sent"), {0.5f, 0},
                                                             {0, 40}, {340, 80}, Color{0.45f, 0.45f, 0.5f, 1});
  _declineFriendInviteButton = buttons.declineFriendInvite = UiKit::MakeButton(
      other, "DeclineFriendInviteButton", Tr("decline"), {0.72f, 0}, {0, 40}, {300, 80}, Color{0.6f, 0.25f, 0.25f, 1});
  _clanContainer = UiKit::Panel(panel, "ClanArea", {0.5f, 1}, {0, -780}, {800, 140}, Color{0.2f, 0.22f, 0.3f, 1})
                       ->GetComponent<RectTransform>();
  _clanText = UiKit::Label(_clanContainer->transform(), Tr("clans-none"), 36);
  return buttons;
}

// A null profile is still stored, which turns copying off and stops the clan lookup, but the texts
// and picture keep what they showed before.
void ProfileUIController::TitleAvatarSetup(std::shared_ptr<QuenzoProfile> profile) {
  _quenzoProfile = std::move(profile);
  if (!_quenzoProfile) return;
  _localizedProfileTitle = Tr("profile-title");
  // Nothing is put between name and term, so any space must come from the translation: "Ann" with
  // "'s profile" gives "Ann's profile".
  _titleText->text = _quenzoProfile->DisplayName() + _localizedProfileTitle;
  _localizedPlayerIDTag->text = Tr("profile-playerID");
  _playerID->text = _quenzoProfile->MasterPlayerID();
  // Both layouts get the name, because which of them is shown is decided separately in
  // ProfileType.
  _usernameText->text = _quenzoProfile->DisplayName();
  _selfProfileUsernameText->text = _quenzoProfile->DisplayName();
  if (auto* avatar = _avatarDisplay.Get()) avatar->Init(_quenzoProfile);
}

// Shows the clan area only while the clans feature is live, then asks for the player's clan and
// writes the name when the answer arrives.
void ProfileUIController::ClanCheck() {
  const auto& title = TitleDataService::QuenzoTitleData();
  // Title data, its features or the social part may each be absent; a gap at any level counts as
  // the feature being off.
  const auto* social =
      title && title->Features && title->Features->SocialFeatures ? title->Features->SocialFeatures.get() : nullptr;
  const bool live =
      social && social->Clans && social->Clans->State == ClientServerShared::TDFeatureState::FeatureState::Live;
  UiKit::SetActive(_clanContainer.Get(), live);
  if (!live || !_clanText) return;
  // Reset before asking, so the previous player's clan does not stay on screen while the answer is
  // pending or when no lookup can be made.
  _clanText->text = Tr("clans-none");
  auto* clans = Service<ClansService>::Get();
  if (!clans || !_quenzoProfile) return;
  // The answer may come after the view moved on to another player.
  Ref<ProfileUIController> self(this);
  // The handler holds the profile it asked about and compares pointers, not player ids. Holding it
  // also keeps its address from being reused by another profile, which would make a late answer
  // look current.
  clans->FindClanOfPlayer(_quenzoProfile, [self, shown = _quenzoProfile](const std::shared_ptr<QuenzoClan>& clan) {
    if (!self || self->_quenzoProfile != shown || !self->_clanText) return;
    self->_clanText->text = clan ? clan->ClanName() : Tr("clans-none");
  });
}

// Picks one row of flags for the style and applies all six, so nothing from the previous style is
// left showing.
void ProfileUIController::ProfileType(ProfileStyle style) {
  struct Row {
    bool addFriend, inviteSent, decline, chat, self, other;
  };
  Row row{};
  switch (style) {
    case ProfileStyle::SelfPlayer:
      // The values follow the field order of Row: add, invite sent, decline, chat, self, other.
      // Here only the fifth is set, which leaves our own layout alone on screen.
      row = {false, false, false, false, true, false};
      break;
    case ProfileStyle::Friend:
      row = {false, false, false, true, false, true};
      break;
    case ProfileStyle::PendingFriend:
      row = {false, true, false, false, false, true};
      break;
    case ProfileStyle::UnconfirmedFriend:
      // The add button stands beside decline here and serves as the accept button for the invite
      // received.
      row = {true, false, true, false, false, true};
      break;
    case ProfileStyle::Player:
      row = {true, false, false, false, false, true};
      break;
    default:
      // An unknown style changes nothing, so the layout already on screen stays.
      return;
  }
  UiKit::SetActive(_addFriendButton.Get(), row.addFriend);
  UiKit::SetActive(_inviteSentButton.Get(), row.inviteSent);
  UiKit::SetActive(_declineFriendInviteButton.Get(), row.decline);
  UiKit::SetActive(_chatButton.Get(), row.chat);
  UiKit::SetActive(_selfProfileContainer.Get(), row.self);
  UiKit::SetActive(_otherProfileContainer.Get(), row.other);
}

void ProfileUIController::CopyIDToClipboard() {
  // Without a profile there is neither a copy nor the notice and sound that would announce one.
  if (!_quenzoProfile) return;
  engine::Clipboard::SetText(_quenzoProfile->MasterPlayerID());
  NotificationService::ShowFeedback(Tr("copied-to-clipboard"));
  SocialPopupLayout::PlaySound("CopyIDToClipboard");
}

// These queries read the widgets themselves; no flag is kept that could drift from what
// ProfileType and ClanCheck set.
bool ProfileUIController::ClanAreaShown() const { return UiKit::IsActive(_clanContainer.Get()); }
bool ProfileUIController::SelfLayoutShown() const { return UiKit::IsActive(_selfProfileContainer.Get()); }
bool ProfileUIController::OtherLayoutShown() const { return UiKit::IsActive(_otherProfileContainer.Get()); }
bool ProfileUIController::AddFriendShown() const { return UiKit::IsActive(_addFriendButton.Get()); }
bool ProfileUIController::ChatShown() const { return UiKit::IsActive(_chatButton.Get()); }
bool ProfileUIController::InviteSentShown() const { return UiKit::IsActive(_inviteSentButton.Get()); }
bool ProfileUIController::DeclineShown() const { return UiKit::IsActive(_declineFriendInviteButton.Get()); }

}  // namespace Quenzo
