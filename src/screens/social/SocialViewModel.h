#pragma once
// The home's Social tab: a Clans and a Friends tab, and the offline notice over both while
// the game is not online. Nothing here assumes the friends model exists.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/MainTabMenu.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class ClansTabViewModel;
class FriendsListViewModel;
class OfflineOverlay;

class SocialViewModel : public ViewModel {
 public:
  void Awake() override;
  void OnDestroy() override;
  void Show() override;
  void OnTabPressed(SocialTabs tab);
  void OnOnlineModeChanged(bool enabled);

  bool OfflinePanelShown() const;
  SocialTabs ActiveTab() const { return _activeTab; }
  FriendsListViewModel* FriendsList() const { return _friendsList.Get(); }
  ClansTabViewModel* ClansTab() const { return _clansTab.Get(); }

 private:
  engine::Ref<FriendsListViewModel> _friendsList;
  engine::Ref<ClansTabViewModel> _clansTab;
  engine::Ref<OfflineOverlay> _offlinePanel;
  engine::Ref<engine::Button> _clansButton, _friendsButton;
  SocialTabs _activeTab = SocialTabs::Friends;
  engine::Connection _onlineChanged;
  bool _initiated = false;
};

}  // namespace Quenzo
