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
#include "screens/social/AvatarGenerator.h"
#include "screens/social/AvatarService.h"
#include "screens/social/BlockPlayerViewModel.h"
#include "screens/social/ClanBadgeSelectPopup.h"
#include "screens/social/ClanChatViewModel.h"
#include "screens/social/ClanCreateViewModel.h"
#include "screens/social/ClanViewModel.h"
#include "screens/social/ClansTabViewModel.h"
#include "screens/social/FindClansViewModel.h"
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
#include "social/ClansService.h"
#include "social/ClientPlayerFriends.h"
#include "social/MailService.h"
#include "social/SharedMessagingUtils.h"
#include "social/SuggestedClans.h"

namespace Quenzo {

namespace {

// As the player does: the Social tab of the home.
bool OpenSocial() {
  if (!HomeScreenUp()) return false;
  auto* menu = Service<MainTabMenuView>::Get();
  // The tab press is the preferred way in. If the button is not visible, or the press leaves the
  // screen inactive, the code falls through to raising the screen directly.
  if (menu && menu->FindVisibleTabButton(MainTabMenuType::Social)) {
    menu->OnPressed(MainTabMenuType::Social);
    if (auto* social = FindScreen<SocialViewModel>(); social && social->gameObject().activeSelf()) return true;
  }
  return ShowScreenOnTop<SocialViewModel>();
}

bool OpenFriendsList() {
  if (!OpenSocial()) return false;
  // OpenSocial reports success without handing the screen out, so it is looked up again here.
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
  // The chat is pushed to the top first and given its channel afterwards, the same order
  // SocialViewModel uses when a friend is picked.
  stack->GetViewModelAndPushToTop<FriendChatViewModel>();
  auto* profiles = Service<ProfileService>::Get();
  auto* friends = profiles ? profiles->ClientPlayerFriends() : nullptr;
  using ClientServerShared::Messaging::SharedMessagingUtils;
  const std::string& me = ClientPlayerInfo::MasterPlayerID();
  // The model may be missing as well as empty; either way the personal channel below is used, so
  // the chat opens without any friend.
  if (friends && friends->HasFriends()) {
    const auto& first = friends->Friends().begin()->second;
    // A friend channel is derived from both player IDs, a personal one from the player's own ID
    // alone.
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
  // The friends model is optional, so its absence falls through to the own profile. Null comes
  // back only without the profile service or without the player info, or if the stored profile
  // itself is null.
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
  // Picked by the same rule that OpenProfilePopup applies again for its popup, so both show the
  // same player as long as the friends model does not change in between.
  auto player = ShownPlayer();
  auto* view = EnsureScreenOnTop<ProfileViewModel>("ProfileViewModel");
  if (!player || !view) return false;
  view->Show(player);
  return true;
}

// Opens a popup about the player whose profile lies beneath it. T needs a Show that accepts the
// shared profile pointer, and its simple type name serves as the screen name, so it has to match
// the name given in AttachSocialScreens, as "ReportViewModel" does.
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
  // The list is a child of the social screen held by a Ref, so it can be null even when the screen
  // is found.
  if (!social || !social->FriendsList()) return false;
  social->FriendsList()->OnInviteFriendsPressed();
  return true;
}

bool OpenAddFriendByID() {
  // The add-by-ID popup is reached from the invite popup, so that one is opened first and stays
  // the source of the press.
  if (!OpenInviteFriends()) return false;
  auto* invite = FindScreen<InviteFriendsPopup>();
  if (!invite) return false;
  invite->OnAddFriendByIDPressed();
  return true;
}

bool OpenMail() {
  // Mail does not pass through the Social tab; it needs just the home to be up.
  if (!HomeScreenUp()) return false;
  return ShowScreenOnTop<MailPopup>();
}

// The first message of the list opened, as its row's press would.
bool OpenMailMessage() {
  if (!OpenMail()) return false;
  auto* mail = FindScreen<MailPopup>();
  // An empty list still counts as opened: with the popup present and no message the result is
  // true, and it is false only when the popup cannot be found.
  if (!mail || mail->MailBoxes().empty() || !mail->MailBoxes().front()) return mail != nullptr;
  mail->MailBoxes().front()->OnOpenPressed();
  return true;
}

bool OpenClans() {
  if (!OpenSocial()) return false;
  auto* social = FindScreen<SocialViewModel>();
  if (!social) return false;
  social->OnTabPressed(SocialTabs::Clans);
  return true;
}

// The find-clans screen's create button, as a press on it would.
bool OpenClanCreate() {
  if (!OpenClans()) return false;
  // The clans tab is found through its own Find, as it is a component inside the social screen and
  // not a screen on the stack.
  auto* tab = ClansTabViewModel::Find();
  if (!tab || !tab->FindClans()) return false;
  tab->FindClans()->OnCreateClanPressed();
  return true;
}

bool OpenClanBadges() {
  // Badges are chosen for a clan being created, so the create screen has to be up to open the
  // selection.
  if (!OpenClanCreate()) return false;
  auto* create = FindScreen<ClanCreateViewModel>();
  if (!create) return false;
  create->OpenClanBadgeSelectPopup();
  return true;
}

// The player's clan; without one (offline) a sample row's clan, so the screen can be
// looked at by name.
std::shared_ptr<QuenzoClan> ShownClan() {
  if (auto* clans = Service<ClansService>::Get(); clans && clans->CurrentClan()) return clans->CurrentClan();
  const auto list = SuggestedClans::ProcessClanJSON(
      R"([{"ID":"","ClanId":"preview","Name":"Rockets","Description":"A clan as its row shows it","BadgeID":"bomb","MemberCount":"7"}])");
  // front() needs a non-empty list. The literal above holds one clan, "Rockets" with 7 members, so
  // an edit to it must keep at least one entry that parses.
  return list.front();
}

bool OpenClan() {
  if (!OpenClans()) return false;
  // Unlike the clan chat, which the clans tab opens itself, this popup is raised on the stack and
  // then given its clan.
  auto* popup = EnsureScreenOnTop<ClanViewModel>("ClanViewModel");
  if (!popup) return false;
  popup->Show(ShownClan());
  return true;
}

bool OpenClanChat() {
  if (!OpenClans()) return false;
  auto* tab = ClansTabViewModel::Find();
  if (!tab) return false;
  tab->OpenClanChat(ShownClan());
  return true;
}

}  // namespace

// Call once while the home's stack is set up. Helpers are parented to the stack's parent, the
// canvas, or to the stack itself when it has no parent. The order of creation matters: the avatar
// service comes before the screens that follow it, and the toasts come last so that they lie on
// top.
void AttachSocialScreens(ViewStack& stack) {
  engine::Transform* canvas = stack.transform().parent();
  // Before the screens, whose avatar displays follow its re-rendered pictures.
  engine::GameObject::Create("AvatarService", canvas ? canvas : &stack.transform())->AddComponent<AvatarService>();
  // The portraits' rig, a root object of its own: it hands itself to the service when it starts.
  AvatarGenerator::Create();
  // The names match the ones the openers pass to EnsureScreenOnTop, so a rename has to be made in
  // both places.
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
  AddStackedScreen<ClanViewModel>(stack, "ClanViewModel");
  AddStackedScreen<ClanCreateViewModel>(stack, "ClanCreateViewModel");
  AddStackedScreen<ClanBadgeSelectPopup>(stack, "ClanBadgeSelectPopup");
  // The toasts lie over every screen of the canvas.
  auto* toasts = engine::GameObject::Create("NotificationService", canvas ? canvas : &stack.transform());
  // Stretched over its parent, so that toasts anchored to the top edge sit at the edge of the
  // whole area.
  toasts->AddComponent<engine::RectTransform>()->Stretch();
  toasts->AddComponent<NotificationService>();
}

// Hands name and opener pairs to the given callback. Openers are plain function pointers without
// captures, which is why they look up services and screens when called; their result tells whether
// the screen came up.
void RegisterSocialScreenKinds(const std::function<void(const char*, bool (*)())>& add) {
  add("social", OpenSocial);
  add("friends-list", OpenFriendsList);
  add("friend-chat", OpenFriendChat);
  add("profile", OpenProfile);
  // These three differ only in the popup type, so they are instances of one template.
  add("profile-report", OpenProfilePopup<ReportViewModel>);
  add("profile-block", OpenProfilePopup<BlockPlayerViewModel>);
  add("profile-remove-friend", OpenProfilePopup<RemoveFriendViewModel>);
  add("invite-friends", OpenInviteFriends);
  add("add-friend-by-id", OpenAddFriendByID);
  add("mail", OpenMail);
  add("mail-view", OpenMailMessage);
  add("clans", OpenClans);
  add("clan", OpenClan);
  add("clan-create", OpenClanCreate);
  add("clan-badges", OpenClanBadges);
  add("clan-chat", OpenClanChat);
}

}  // namespace Quenzo
