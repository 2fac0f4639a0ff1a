#include "screens/social/SocialScreens.h"

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "foundation/TypeName.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/social/AddFriendByIDPopup.h"
#include "screens/social/BlockPlayerViewModel.h"
#include "screens/social/FriendChatViewModel.h"
#include "screens/social/FriendsListViewModel.h"
#include "screens/social/InviteFriendsPopup.h"
#include "screens/social/MailMessageBox.h"
#include "screens/social/MailPopup.h"
#include "screens/social/NotificationService.h"
#include "screens/social/ProfileViewModel.h"
#include "screens/social/RemoveFriendViewModel.h"
#include "screens/social/ReportViewModel.h"
#include "screens/social/SocialViewModel.h"
#include "screens/social/ViewMailPopup.h"
#include "shell/ui/ViewStack.h"
#include "social/ClientPlayerFriends.h"
#include "social/MailService.h"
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

// The player a profile screen shows: the first friend, else the first request, else the
// player's own profile (offline there is no other player to show).
std::shared_ptr<QuenzoProfile> ShownPlayer() {
  auto* profiles = Service<ProfileService>::Get();
  if (!profiles) return nullptr;
  if (auto* friends = profiles->ClientPlayerFriends()) {
    if (friends->HasFriends()) return friends->Friends().begin()->second;
    if (friends->HasUnconfirmedFriends()) return friends->UnconfirmedFriends().front();
  }
  auto* info = profiles->ClientPlayerInfo();
  return info ? info->QuenzoProfile() : nullptr;
}

// The own bar's picture opens the profile, as a press on it would.
bool OpenProfile() {
  if (!OpenFriendsList()) return false;
  auto player = ShownPlayer();
  auto* view = EnsureScreenOnTop<ProfileViewModel>("ProfileViewModel");
  if (!player || !view) return false;
  view->Show(player);
  return true;
}

template <class T>
bool OpenProfilePopup() {
  if (!OpenProfile()) return false;
  auto* popup = EnsureScreenOnTop<T>(TypeName::Simple(typeid(T)).c_str());
  if (!popup) return false;
  popup->Show(ShownPlayer());
  return true;
}

bool OpenInviteFriends() {
  if (!OpenFriendsList()) return false;
  auto* social = FindScreen<SocialViewModel>();
  if (!social || !social->FriendsList()) return false;
  social->FriendsList()->OnInviteFriendsPressed();
  return true;
}

bool OpenAddFriendByID() {
  if (!OpenInviteFriends()) return false;
  auto* invite = FindScreen<InviteFriendsPopup>();
  if (!invite) return false;
  invite->OnAddFriendByIDPressed();
  return true;
}

bool OpenMail() {
  if (!HomeScreenUp()) return false;
  return ShowScreenOnTop<MailPopup>();
}

// The first message of the list opened, as its row's press would.
bool OpenMailMessage() {
  if (!OpenMail()) return false;
  auto* mail = FindScreen<MailPopup>();
  if (!mail || mail->MailBoxes().empty() || !mail->MailBoxes().front()) return mail != nullptr;
  mail->MailBoxes().front()->OnOpenPressed();
  return true;
}

}  // namespace

void AttachSocialScreens(ViewStack& stack) {
  AddStackedScreen<SocialViewModel>(stack, "SocialViewModel");
  AddStackedScreen<FriendChatViewModel>(stack, "FriendChatViewModel");
  AddStackedScreen<ProfileViewModel>(stack, "ProfileViewModel");
  AddStackedScreen<ReportViewModel>(stack, "ReportViewModel");
  AddStackedScreen<BlockPlayerViewModel>(stack, "BlockPlayerViewModel");
  AddStackedScreen<RemoveFriendViewModel>(stack, "RemoveFriendViewModel");
  AddStackedScreen<InviteFriendsPopup>(stack, "InviteFriendsPopup");
  AddStackedScreen<AddFriendByIDPopup>(stack, "AddFriendByIDPopup");
  AddStackedScreen<MailPopup>(stack, "MailPopup");
  AddStackedScreen<ViewMailPopup>(stack, "ViewMailPopup");
  // The toasts lie over every screen of the canvas.
  engine::Transform* canvas = stack.transform().parent();
  auto* toasts = engine::GameObject::Create("NotificationService", canvas ? canvas : &stack.transform());
  toasts->AddComponent<engine::RectTransform>()->Stretch();
  toasts->AddComponent<NotificationService>();
}

void RegisterSocialScreenKinds(const std::function<void(const char*, bool (*)())>& add) {
  add("social", OpenSocial);
  add("friends-list", OpenFriendsList);
  add("friend-chat", OpenFriendChat);
  add("profile", OpenProfile);
  add("profile-report", OpenProfilePopup<ReportViewModel>);
  add("profile-block", OpenProfilePopup<BlockPlayerViewModel>);
  add("profile-remove-friend", OpenProfilePopup<RemoveFriendViewModel>);
  add("invite-friends", OpenInviteFriends);
  add("add-friend-by-id", OpenAddFriendByID);
  add("mail", OpenMail);
  add("mail-view", OpenMailMessage);
}

}  // namespace Quenzo
