#include "screens/social/FriendsListViewModel.h"

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/ClientPlayerFriends.h"

namespace Quenzo {

using namespace engine;

namespace {
ClientPlayerFriends* FriendsModel() {
  auto* profiles = Service<ProfileService>::Get();
  return profiles ? profiles->ClientPlayerFriends() : nullptr;
}
}  // namespace

void FriendsListViewModel::Awake() {
  auto* bar = UiKit::Panel(transform(), "OwnProfileBar", {0.5f, 1}, {0, -90}, {940, 120}, Color{0.2f, 0.3f, 0.5f, 1});
  _ownName = UiKit::Label(bar->transform(), "", 44);
  _friendsOnlineText =
      UiKit::Label(UiKit::Rect(transform(), "FriendsOnline", {0.5f, 1}, {0, -200}, {940, 70})->transform(), "", 36);
  Ref<FriendsListViewModel> self(this);
  for (int i = 0; i < cMaxRows; ++i) {
    auto* button =
        UiKit::MakeButton(transform(), "FriendRow" + std::to_string(i), "", {0.5f, 1},
                          {0, -300.0f - 130.0f * static_cast<float>(i)}, {940, 115}, Color{0.22f, 0.24f, 0.32f, 1});
    button->onClick.Subscribe(*this, [self, i] {
      if (!self || i >= static_cast<int>(self->_rows.size())) return;
      const Row& row = self->_rows[static_cast<size_t>(i)];
      if (row.kind == Row::Kind::Player && row.profile && self->_openChat) self->_openChat(row.profile);
    });
    _rowButtons.emplace_back(button);
  }
}

void FriendsListViewModel::Show(OpenChat openChat) {
  ViewModel::Show();
  _openChat = std::move(openChat);
  auto* profiles = Service<ProfileService>::Get();
  auto* info = profiles ? profiles->ClientPlayerInfo() : nullptr;
  const auto& own = info ? info->QuenzoProfile() : nullptr;
  _ownName->text = own ? own->DisplayName() : "";
  Subscribe();
  OnRefreshFriends();
}

void FriendsListViewModel::Subscribe() {
  if (_refreshed.Connected()) return;
  if (auto* model = FriendsModel()) {
    Ref<FriendsListViewModel> self(this);
    _refreshed = model->OnFriendsRefreshed.Subscribe([self] {
      if (self) self->OnRefreshFriends();
    });
  }
}

void FriendsListViewModel::OnEnable() {
  Subscribe();
  if (_friendsOnlineText) OnRefreshFriends();
}

void FriendsListViewModel::OnDisable() { _refreshed.Disconnect(); }

void FriendsListViewModel::OnRefreshFriends() {
  _rows.clear();
  const ClientPlayerFriends* model = FriendsModel();
  if (model && model->HasUnconfirmedFriends()) {
    _rows.push_back({Row::Kind::Header, Tr("friend-invite"), nullptr});
    for (const auto& p : model->UnconfirmedFriends()) _rows.push_back({Row::Kind::Player, p->DisplayName(), p});
  }
  if (model && model->HasFriends()) {
    _rows.push_back({Row::Kind::Header, Tr("friends"), nullptr});
    for (const auto& [id, p] : model->Friends()) _rows.push_back({Row::Kind::Player, p->DisplayName(), p});
  }
  const int online = model ? model->OnlineFriends() : 0;
  const int total = model ? model->TotalFriends() : 0;
  _friendsOnlineText->text = std::to_string(online) + "/" + std::to_string(total) + " Online";
  for (size_t i = 0; i < _rowButtons.size(); ++i) {
    auto* button = _rowButtons[i].Get();
    if (!button) continue;
    const bool shown = i < _rows.size();
    button->gameObject().SetActive(shown);
    if (shown) UiKit::LabelOf(*button)->text = _rows[i].text;
  }
}

}  // namespace Quenzo
