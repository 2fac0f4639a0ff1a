#include "screens/social/SocialScreens.h"

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "foundation/Service.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/social/FriendChatViewModel.h"
#include "screens/social/SocialViewModel.h"
#include "shell/ui/ViewStack.h"
#include "social/ClientPlayerFriends.h"
#include "social/SharedMessagingUtils.h"

namespace Quenzo {

namespace {

// As the player does: the Social tab of the home.
bool OpenSocial() {
  if (!HomeScreenUp()) return false;
  auto* menu = Service<MainTabMenuView>::Get();
  if (menu && menu->FindVisibleTabButton(MainTabMenuType::Social)) {
    menu->OnPressed(MainTabMenuType::Social);
    if (auto* social = FindScreen<SocialViewModel>(); social && social->gameObject().activeSelf()) return true;
  }
  return ShowScreenOnTop<SocialViewModel>();
}

bool OpenFriendsList() {
  if (!OpenSocial()) return false;
  auto* social = FindScreen<SocialViewModel>();
  if (!social) return false;
  social->OnTabPressed(SocialTabs::Friends);
  return true;
}

// The chat with the first friend, or the player's own channel without one.
bool OpenFriendChat() {
  if (!OpenFriendsList()) return false;
  auto* chat = FindScreen<FriendChatViewModel>();
  ViewStack* stack = MainViewStack();
  if (!chat || !stack) return false;
  stack->GetViewModelAndPushToTop<FriendChatViewModel>();
  auto* profiles = Service<ProfileService>::Get();
  auto* friends = profiles ? profiles->ClientPlayerFriends() : nullptr;
  using ClientServerShared::Messaging::SharedMessagingUtils;
  const std::string& me = ClientPlayerInfo::MasterPlayerID();
  if (friends && friends->HasFriends()) {
    const auto& first = friends->Friends().begin()->second;
    chat->Show(SharedMessagingUtils::GetFriendChannelID(me, first->MasterPlayerID()), first, nullptr);
  } else {
    chat->Show(SharedMessagingUtils::GetPersonalChannelID(me), nullptr, nullptr);
  }
  return true;
}

}  // namespace

void AttachSocialScreens(ViewStack& stack) {
  AddStackedScreen<SocialViewModel>(stack, "SocialViewModel");
  AddStackedScreen<FriendChatViewModel>(stack, "FriendChatViewModel");
}

void RegisterSocialScreenKinds(const std::function<void(const char*, bool (*)())>& add) {
  add("social", OpenSocial);
  add("friends-list", OpenFriendsList);
  add("friend-chat", OpenFriendChat);
}

}  // namespace Quenzo
