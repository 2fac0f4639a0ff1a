/*
 * Builds the Social page with its two tabs and switches between them, while an overlay follows the
 * network's online state. Awake creates the page once and leaves it hidden. Show subscribes to
 * online changes on its first run, then reapplies the remembered tab and the current online state.
 * Picking a friend in the list leads on to the chat screen.
 */
#include "screens/social/SocialViewModel.h"

#include "data/ClientPlayerInfo.h"
#include "data/NetworkService.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/social/ClansTabViewModel.h"
#include "screens/social/FriendChatViewModel.h"
#include "screens/social/FriendsListViewModel.h"
#include "screens/social/OfflineOverlay.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/SharedMessagingUtils.h"

namespace Quenzo {

using namespace engine;

void SocialViewModel::Awake() {
  auto* page =
      UiKit::Panel(transform(), "SocialPage", {0.5f, 0.5f}, {0, 40}, {1000, 1560}, Color{0.12f, 0.13f, 0.2f, 1});
  UiKit::Label(UiKit::Rect(page->transform(), "Title", {0.5f, 1}, {0, -60}, {900, 90})->transform(), Tr("social"), 56);
  // Handlers keep a Ref and test it, so a late press or event finds a destroyed screen as null.
  Ref<SocialViewModel> self(this);
  _clansButton =
      UiKit::MakeButton(page->transform(), "SocialTabClans", Tr("clans"), {0.5f, 1}, {-240, -170}, {440, 100});
  _clansButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnTabPressed(SocialTabs::Clans);
  });
  _friendsButton =
      UiKit::MakeButton(page->transform(), "SocialTabFriends", Tr("friends"), {0.5f, 1}, {240, -170}, {440, 100});
  _friendsButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnTabPressed(SocialTabs::Friends);
  });
  auto* container = UiKit::Rect(page->transform(), "TabContainer", {0.5f, 0}, {0, 660}, {1000, 1300});
  auto* list = UiKit::Fill(container->transform(), "FriendsListViewModel");
  _friendsList = list->gameObject().AddComponent<FriendsListViewModel>();
  auto* clans = UiKit::Fill(container->transform(), "ClansTabViewModel");
  _clansTab = clans->gameObject().AddComponent<ClansTabViewModel>();
  // Friends is the initial tab, so the clans page starts hidden.
  clans->gameObject().SetActive(false);
  // Added to the page after the tabs, not to the container, so it covers the tab buttons too.
  auto* overlay = UiKit::Fill(page->transform(), "OfflineOverlay");
  _offlinePanel = overlay->gameObject().AddComponent<OfflineOverlay>();
  gameObject().SetActive(false);
}

// The network service can outlive this screen, so the connection is cut here.
void SocialViewModel::OnDestroy() { _onlineChanged.Disconnect(); }

void SocialViewModel::Show() {
  ViewModel::Show();
  auto* network = Service<NetworkService>::Get();
  // Show runs again whenever the screen is opened; the flag keeps repeated runs from stacking up
  // handlers.
  if (!_initiated) {
    _initiated = true;
    if (network) {
      Ref<SocialViewModel> self(this);
      _onlineChanged = network->OnOnlineModeChanged.Subscribe([self](bool enabled) {
        if (self) self->OnOnlineModeChanged(enabled);
      });
    }
  }
  OnTabPressed(_activeTab);
  // The event reports changes alone, so the present state is read directly. A missing network
  // service counts as offline.
  OnOnlineModeChanged(network && network->InOnlineMode());
}

void SocialViewModel::OnOnlineModeChanged(bool enabled) {
  if (_offlinePanel) _offlinePanel->gameObject().SetActive(!enabled);
}

bool SocialViewModel::OfflinePanelShown() const { return _offlinePanel && _offlinePanel->gameObject().activeSelf(); }

void SocialViewModel::OnTabPressed(SocialTabs tab) {
  // Stored before the early returns below, so the next Show comes back to this tab.
  _activeTab = tab;
  if (auto* clans = _clansTab.Get()) {
    if (tab == SocialTabs::Clans)
      clans->Show();
    else
      clans->Hide();
  }
  auto* list = _friendsList.Get();
  if (!list) return;
  if (tab != SocialTabs::Friends) {
    list->Hide();
    return;
  }
  Ref<SocialViewModel> self(this);
  // Passed anew whenever the Friends tab is shown. The list calls it with the picked friend, and
  // the chat and the stack are looked up at that moment.
  list->Show([self](const std::shared_ptr<QuenzoProfile>& friendProfile) {
    if (!self || !friendProfile) return;
    auto* chat = FindScreen<FriendChatViewModel>();
    ViewStack* stack = MainViewStack();
    if (!chat || !stack) return;
    // The chat goes on top first and is then filled with the channel made from both player IDs.
    stack->GetViewModelAndPushToTop<FriendChatViewModel>();
    const std::string channel = ClientServerShared::Messaging::SharedMessagingUtils::GetFriendChannelID(
        ClientPlayerInfo::MasterPlayerID(), friendProfile->MasterPlayerID());
    chat->Show(channel, friendProfile, nullptr);
  });
}

}  // namespace Quenzo
