/*
 * Shows the friends model through a fixed set of slots, each holding both a header and a player
 * bar at the same place. OnRefreshFriends() rebuilds _rows from the model, then walks the slots
 * and activates whichever widget fits the row, or neither. The model's refresh event drives it
 * while the list is enabled, and Show() and OnEnable() refresh as well to catch up. The invite
 * handlers open one shared popup in friend or clan mode.
 */
#include "screens/social/FriendsListViewModel.h"

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/social/InviteFriendsPopup.h"
#include "screens/social/NotificationBadge.h"
#include "screens/social/ProfileButtonWidget.h"
#include "screens/social/SocialPopupLayout.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/ClientPlayerFriends.h"

namespace Quenzo {

using namespace engine;

void FriendsListViewModel::Awake() {
  _profileButton = ProfileButtonWidget::Make(transform(), "OwnProfileBar", {0.5f, 1}, {0, -80}, {940, 120});
  _friendsOnlineText =
      UiKit::Label(UiKit::Rect(transform(), "FriendsOnline", {0, 1}, {260, -185}, {480, 70})->transform(), "", 36,
                   TextAnchor::MiddleLeft);
  Ref<FriendsListViewModel> self(this);
  auto* invite = UiKit::MakeButton(transform(), "InviteFriendsButton", Tr("invite-friends"), {1, 1}, {-210, -185},
                                   {380, 80}, Color{0.2f, 0.65f, 0.3f, 1});
  invite->onClick.Subscribe(*this, [self] {
    if (self) self->OnInviteFriendsPressed();
  });
  // Slots lie 130 units apart: slot 0 at y -290, slot 7 at -290 - 130 * 7 = -1200. Header and bar
  // share that y, so at most one of them may be active.
  for (int i = 0; i < cMaxRows; ++i) {
    const float y = -290.0f - 130.0f * static_cast<float>(i);
    auto* header = UiKit::Rect(transform(), "FriendHeader" + std::to_string(i), {0.5f, 1}, {0, y}, {940, 60});
    _headerRows.emplace_back(
        UiKit::Label(header->transform(), "", 38, TextAnchor::MiddleLeft, Color{1, 0.85f, 0.4f, 1}));
    // The type is None for now; OnRefreshFriends() sets the real one when the slot becomes a
    // header.
    _headerBadges.emplace_back(NotificationBadge::Make(header->transform(), SeenService::SeenType::None));
    header->gameObject().SetActive(false);
    auto* bar = ProfileButtonWidget::Make(transform(), "FriendRow" + std::to_string(i), {0.5f, 1}, {0, y}, {940, 115});
    bar->gameObject().SetActive(false);
    _playerRows.emplace_back(bar);
  }
}

// _openChat has to be stored before OnRefreshFriends(), which hands it to the player bars. The
// player's own bar gets nullptr in its place.
void FriendsListViewModel::Show(OpenChat openChat) {
  ViewModel::Show();
  _openChat = std::move(openChat);
  auto* profiles = Service<ProfileService>::Get();
  auto* info = profiles ? profiles->ClientPlayerInfo() : nullptr;
  const auto& own = info ? info->QuenzoProfile() : nullptr;
  if (own && _profileButton) _profileButton->Init(own, nullptr);
  Subscribe();
  OnRefreshFriends();
}

// Can be called repeatedly: Show() and OnEnable() both do, and the Connected() test keeps one
// event from refreshing twice. With no friends model yet nothing is connected, and the next call
// tries again.
void FriendsListViewModel::Subscribe() {
  if (_refreshed.Connected()) return;
  if (auto* model = CurrentFriends()) {
    Ref<FriendsListViewModel> self(this);
    _refreshed = model->OnFriendsRefreshed.Subscribe([self] {
      if (self) self->OnRefreshFriends();
    });
  }
}

void FriendsListViewModel::OnEnable() {
  Subscribe();
  // OnRefreshFriends() writes the count label unchecked, so no refresh runs until Awake() has made
  // it. The refresh picks up changes that came while the list was disabled.
  if (_friendsOnlineText) OnRefreshFriends();
}

// Disconnecting also lets the next Subscribe() connect again.
void FriendsListViewModel::OnDisable() { _refreshed.Disconnect(); }

// A section adds its header only when it has players. One request and two friends give five rows:
// header, player, header, player, player; slots 5 to 7 are then hidden. Rows from the ninth on
// stay in _rows but have no slot to appear in.
void FriendsListViewModel::OnRefreshFriends() {
  _rows.clear();
  const ClientPlayerFriends* model = CurrentFriends();
  if (model && model->HasUnconfirmedFriends()) {
    _rows.push_back(
        {Row::Kind::Header, Tr("friend-invite"), nullptr, static_cast<int>(SeenService::SeenType::FriendInvite)});
    for (const auto& p : model->UnconfirmedFriends()) _rows.push_back({Row::Kind::Player, p->DisplayName(), p, 0});
  }
  if (model && model->HasFriends()) {
    _rows.push_back({Row::Kind::Header, Tr("friends"), nullptr, static_cast<int>(SeenService::SeenType::FriendsChat)});
    for (const auto& [id, p] : model->Friends()) _rows.push_back({Row::Kind::Player, p->DisplayName(), p, 0});
  }
  const int online = model ? model->OnlineFriends() : 0;
  const int total = model ? model->TotalFriends() : 0;
  _friendsOnlineText->text = std::to_string(online) + "/" + std::to_string(total) + " Online";
  // The loop runs over the slots and not the rows, so that slots left over from a longer list are
  // switched off.
  for (size_t i = 0; i < _playerRows.size(); ++i) {
    const Row* row = i < _rows.size() ? &_rows[i] : nullptr;
    auto* header = _headerRows[i].Get();
    auto* bar = _playerRows[i].Get();
    const bool isHeader = row && row->kind == Row::Kind::Header;
    // The label is a child of the header object, which also carries the badge; switching the
    // parent hides both together.
    if (header) header->transform().parent()->gameObject().SetActive(isHeader);
    if (isHeader && header) header->text = row->text;
    // The same slot can be the requests header in one refresh and the friends header in the next,
    // so the badge type is set each time.
    if (auto* badge = _headerBadges[i].Get(); isHeader && badge)
      badge->UpdateSeenType(static_cast<SeenService::SeenType>(row->seenType));
    if (!bar) continue;
    bar->gameObject().SetActive(row && !isHeader);
    if (row && !isHeader) bar->Init(row->profile, _openChat);
  }
}

void FriendsListViewModel::OnInviteFriendsPressed() {
  if (auto* popup = EnsureScreenOnTop<InviteFriendsPopup>("InviteFriendsPopup")) {
    popup->Show(PopupLevel{});
    popup->Invite(false);
  }
}

// Differs from OnInviteFriendsPressed() only in the flag, which picks the popup's title and is
// carried on to adding by id.
void FriendsListViewModel::OnClanInvitePressed() {
  if (auto* popup = EnsureScreenOnTop<InviteFriendsPopup>("InviteFriendsPopup")) {
    popup->Show(PopupLevel{});
    popup->Invite(true);
  }
}

// A slot that shows a header has its bar inactive and so gives null, as does an index past the
// slots.
ProfileButtonWidget* FriendsListViewModel::RowBar(size_t row) const {
  return row < _playerRows.size() && UiKit::IsActive(_playerRows[row].Get()) ? _playerRows[row].Get() : nullptr;
}

// Both bounds are needed: there can be fewer rows than badges, and also more rows than slots.
NotificationBadge* FriendsListViewModel::RowBadge(size_t row) const {
  return row < _headerBadges.size() && row < _rows.size() && _rows[row].kind == Row::Kind::Header
             ? _headerBadges[row].Get()
             : nullptr;
}

}  // namespace Quenzo
