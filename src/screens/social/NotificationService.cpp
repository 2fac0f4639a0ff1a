/*
 * Turns chat, friend and network events into toasts. Chat and friend toasts wait in _queue, from
 * which Update() starts one whenever _isShowingNotification is clear. Feedback texts share that
 * flag but are dropped instead of queued, and the network toast runs on its own beside both.
 * Awake() builds the toasts hidden; Start() connects the network event and starts a routine that
 * waits for the social sources to exist.
 */
#include "screens/social/NotificationService.h"

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/social/ChatCellView.h"
#include "screens/social/ChatMessageNotification.h"
#include "screens/social/FriendAcceptedNotification.h"
#include "screens/social/FriendChatViewModel.h"
#include "screens/social/FriendInviteNotification.h"
#include "screens/social/NetworkNotification.h"
#include "shell/ui/FeedbackNotification.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"
#include "social/ChatCellViewData.h"
#include "social/ClientPlayerFriends.h"
#include "social/MessagingService.h"

namespace Quenzo {

using namespace engine;

namespace {

// T needs a Build() that lays it out on a bare object. The toast is still active on return;
// Awake() hides it.
template <class T>
T* MakeToast(Transform& parent, const char* name) {
  auto* go = GameObject::Create(name, &parent);
  auto* toast = go->AddComponent<T>();
  toast->Build();
  return toast;
}

// This toast gets its layout here instead of from a Build() of its own: a bar 900 by 120, hung by
// its top edge from the top middle of the parent, with the label handed to it through _text.
FeedbackNotification* MakeFeedback(Transform& parent) {
  auto* go = GameObject::Create("FeedbackNotification", &parent);
  auto* rt = go->AddComponent<RectTransform>();
  rt->anchorMin = rt->anchorMax = {0.5f, 1};
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {900, 120};
  go->AddComponent<Image>()->color = Color{0.1f, 0.1f, 0.12f, 0.85f};
  go->AddComponent<CanvasGroup>();
  auto* toast = go->AddComponent<FeedbackNotification>();
  toast->_text =
      UiKit::Label(UiKit::Rect(go->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {860, 110})->transform(), "", 40);
  return toast;
}

// Calls the Show() of the toast's own type, then returns it as a plain Notification so that
// ShowRoutine() can hide any kind the same way. Null means nothing was shown.
template <class T>
Notification* ShowToast(T* toast, const NotificationQueueItem& item) {
  if (!toast) return nullptr;
  toast->Show(item);
  return toast;
}

}  // namespace

void NotificationService::Awake() {
  Service<NotificationService>::Register(this, true);
  // The toasts are placed against the edges of this object, so it has to cover its parent.
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  _chatNotification = MakeToast<ChatMessageNotification>(transform(), "ChatMessageNotification");
  _friendInviteNotification = MakeToast<FriendInviteNotification>(transform(), "FriendInviteNotification");
  _friendAcceptedNotification = MakeToast<FriendAcceptedNotification>(transform(), "FriendAcceptedNotification");
  // A point without size, 200 units in from the right edge and 220 down; the network toast's slide
  // is measured from it.
  auto* holder = UiKit::Rect(transform(), "NetworkNotificationHolder", {1, 1}, {-200, -220}, {0, 0});
  _networkNotification = MakeToast<NetworkNotification>(holder->transform(), "NetworkNotification");
  _feedbackNotification = MakeFeedback(transform());
  UiKit::SetActive(_chatNotification.Get(), false);
  UiKit::SetActive(_friendInviteNotification.Get(), false);
  UiKit::SetActive(_friendAcceptedNotification.Get(), false);
  UiKit::SetActive(_networkNotification.Get(), false);
  UiKit::SetActive(_feedbackNotification.Get(), false);
}

void NotificationService::Start() {
  if (auto* network = Service<NetworkService>::Get()) {
    Ref<NotificationService> self(this);
    _networkChanged = network->OnNetworkServiceStatusChanged.Subscribe([self](NetworkService::ConnectionType type) {
      if (self) self->OnNetworkStatusChange(type);
    });
  }
  StartRoutine(FollowSocialRoutine());
}

// The messaging service and the friends model can appear at different times, so both are looked up
// every frame until each is connected. The Connected() tests keep the one found first from being
// subscribed again while the other is awaited.
Routine NotificationService::FollowSocialRoutine() {
  Ref<NotificationService> self(this);
  while (!_chatReceived.Connected() || !_friendsRefreshed.Connected()) {
    if (auto* messaging = Service<Messaging::MessagingService>::Get(); messaging && !_chatReceived.Connected())
      _chatReceived = messaging->OnMessageReceived.Subscribe([self](const Messaging::ChatCellViewData& m) {
        if (self) self->OnChatMessage(m);
      });
    auto* profiles = Service<ProfileService>::Get();
    if (auto* friends = profiles ? profiles->ClientPlayerFriends() : nullptr; friends && !_friendsRefreshed.Connected())
      _friendsRefreshed = friends->OnFriendsRefreshed.Subscribe([self] {
        if (self) self->OnFriendsRefreshed();
      });
    co_await NextFrame();
  }
}

void NotificationService::OnChatMessage(const Messaging::ChatCellViewData& message) {
  using ClientServerShared::Messaging::MessageType;
  const std::string sender = message.SenderID();
  // rfind() with position 0 can match only at the very start, which makes it a prefix test:
  // "friend-7" passes, "my-friend-7" does not. Messages that are not chat text, have no sender or
  // come from the player are dropped as well.
  if (message.Channel.rfind("friend-", 0) != 0 || message.MessageType != MessageType::ChatTextMessage ||
      sender.empty() || sender == ClientPlayerInfo::MasterPlayerID())
    return;
  // The chat being read needs no toast.
  if (auto* chat = FindScreen<FriendChatViewModel>();
      chat && chat->gameObject().activeInHierarchy() && chat->Channel() == message.Channel)
    return;
  Ref<NotificationService> self(this);
  // The profile may come later, so the text is copied into the callback and the service is checked
  // again. Without a profile there is no toast.
  ChatCellView::FindSenderProfile(message, sender,
                                  [self, text = message.Message](const std::shared_ptr<QuenzoProfile>& p) {
                                    if (self && p) self->ShowChatNotification(p, text);
                                  });
}

// Compares the model with the ids remembered from the previous refresh. An invite is new if its id
// was not known. A friend counts as accepted only if the id was pending before: with A pending
// last time and A and B friends now, only A gets a toast.
void NotificationService::OnFriendsRefreshed() {
  auto* profiles = Service<ProfileService>::Get();
  auto* friends = profiles ? profiles->ClientPlayerFriends() : nullptr;
  if (!friends) return;
  std::set<std::string> invites, pending;
  for (const auto& p : friends->UnconfirmedFriends())
    if (p) invites.insert(p->MasterPlayerID());
  for (const auto& p : friends->PendingFriends())
    if (p) pending.insert(p->MasterPlayerID());
  // The first refresh only learns what there is; later ones toast what is new.
  if (_knownInvites) {
    for (const auto& p : friends->UnconfirmedFriends())
      if (p && !_knownInvites->contains(p->MasterPlayerID())) ShowFriendInviteNotification(p);
    for (const auto& [id, p] : friends->Friends())
      if (p && _knownPending->contains(id)) ShowFriendAcceptedNotification(p);
  }
  // Replaced only after the comparison, which needs the old sets. A request that disappears is
  // forgotten, and is announced again if it comes back.
  _knownInvites = std::move(invites);
  _knownPending = std::move(pending);
}

// The connections are cut first, so that no event arrives for a service that is going away.
void NotificationService::OnDestroy() {
  _networkChanged.Disconnect();
  _chatReceived.Disconnect();
  _friendsRefreshed.Disconnect();
  Service<NotificationService>::Unregister(this);
}

// Starts at most one item per frame. The item leaves the queue before it is shown, so one that
// cannot be shown is skipped and not tried again.
void NotificationService::Update() {
  if (_isShowingNotification || _queue.empty()) return;
  NotificationQueueItem item = std::move(_queue.front());
  _queue.pop_front();
  ShowNotification(std::move(item));
}

// Like the two methods below, this only adds to the queue; Update() shows the toast when its turn
// comes.
void NotificationService::ShowFriendAcceptedNotification(std::shared_ptr<QuenzoProfile> profileModel) {
  QueueNotification({NotificationType::FriendAccepted, std::move(profileModel), ""});
}

void NotificationService::ShowFriendInviteNotification(std::shared_ptr<QuenzoProfile> profileModel) {
  QueueNotification({NotificationType::FriendInvite, std::move(profileModel), ""});
}

void NotificationService::ShowChatNotification(std::shared_ptr<QuenzoProfile> profileModel,
                                               const std::string& message) {
  QueueNotification({NotificationType::ChatMessage, std::move(profileModel), message});
}

void NotificationService::QueueNotification(NotificationQueueItem item) { _queue.push_back(std::move(item)); }

// Does not look at _isShowingNotification; Update() has done so before calling.
void NotificationService::ShowNotification(NotificationQueueItem item) { StartRoutine(ShowRoutine(std::move(item))); }

// The item is taken by value because the routine goes on after its caller has returned. The flag
// stays set for cQueuedShowSeconds plus cExitSeconds, and that is what spaces the queued toasts.
Routine NotificationService::ShowRoutine(NotificationQueueItem item) {
  Notification* shown = nullptr;
  switch (item.Type) {
    case NotificationType::FriendAccepted:
      shown = ShowToast(_friendAcceptedNotification.Get(), item);
      break;
    case NotificationType::FriendInvite:
      shown = ShowToast(_friendInviteNotification.Get(), item);
      break;
    case NotificationType::ChatMessage:
      shown = ShowToast(_chatNotification.Get(), item);
      break;
    case NotificationType::Unknown:
      break;
  }
  // An item of no known kind shows nothing and must not hold the queue.
  if (!shown) {
    Log::Warning("[NotificationService] A toast of no known kind is skipped");
    co_return;
  }
  // Set only once a toast is really up; the early exit above would otherwise leave the flag on and
  // stop the queue for good.
  _isShowingNotification = true;
  Ref<Notification> widget(shown);
  Ref<NotificationService> self(this);
  co_await WaitForSeconds(cQueuedShowSeconds);
  if (widget) widget->Hide();
  // The toast is given time to leave before the flag is cleared, as the next item may use the same
  // widget.
  co_await WaitForSeconds(cExitSeconds);
  if (self) self->_isShowingNotification = false;
}

// A text that comes while another toast holds the flag is dropped. The flag is set here, before
// the routine's first wait, so a second call within that wait is dropped too and Update() holds
// the queue back.
void NotificationService::ShowFeedbackNotification(const std::string& notificationText) {
  if (_isShowingNotification) return;
  _isShowingNotification = true;
  StartRoutine(FeedbackRoutine(notificationText));
}

// The text is a copy, since the caller's string may be gone after the first wait. The flag is held
// for 0.1 + 1.5 = 1.6 seconds, and the service is checked after each wait before its members are
// used.
Routine NotificationService::FeedbackRoutine(std::string text) {
  Ref<NotificationService> self(this);
  co_await WaitForSeconds(0.1f);
  if (!self) co_return;
  if (auto* feedback = self->_feedbackNotification.Get()) feedback->Show(text, false);
  co_await WaitForSeconds(1.5f);
  if (!self) co_return;
  if (auto* feedback = self->_feedbackNotification.Get()) feedback->Hide();
  self->_isShowingNotification = false;
}

void NotificationService::OnNetworkStatusChange(NetworkService::ConnectionType connectionType) {
  StartRoutine(NetworkRoutine(connectionType));
}

// Neither reads nor sets _isShowingNotification, so a change of connection shows at once, even
// beside a queued toast.
Routine NotificationService::NetworkRoutine(NetworkService::ConnectionType connectionType) {
  Ref<NetworkNotification> widget(_networkNotification.Get());
  if (!widget) co_return;
  widget->Show(connectionType);
  co_await WaitForSeconds(4.0f);
  if (widget) widget->Hide();
}

// Cuts after `count` UTF-8 characters and not bytes, so that no character is split. The lead byte
// gives the length: below 0x80 one byte, from 0xC0 two, from 0xE0 three, from 0xF0 four; a stray
// continuation byte counts as one. "héllo" cut to 2 steps over 1 + 2 bytes and gives "hé...". Text
// that fits is returned unchanged, without dots.
std::string NotificationService::Cut(const std::string& text, int count) {
  size_t i = 0;
  int characters = 0;
  while (i < text.size() && characters < count) {
    const auto lead = static_cast<unsigned char>(text[i]);
    i += lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    ++characters;
  }
  if (i >= text.size()) return text;
  return text.substr(0, i) + "...";
}

// Finds the service itself, so callers need no pointer to it. Once the service exists the text
// goes only there, even if it is dropped because another toast is up.
void NotificationService::ShowFeedback(const std::string& text) {
  if (auto* service = Service<NotificationService>::Get()) {
    service->ShowFeedbackNotification(text);
    return;
  }
  // A scene without the toasts still tells the player.
  if (auto* ui = Service<UIService>::Get()) ui->ShowFeedbackNotification(text);
}

}  // namespace Quenzo
