/*
 * Builds the panel for a chat with one friend and refills it for whichever channel it is opened
 * on. Awake() makes the widgets and leaves the panel hidden; Show() stores the channel, friend and
 * back callback, then passes the channel to the input area and the scroller. The back button goes
 * through a HideChatMenu to CloseChatPanel(). Awake() must have run before Show(), which uses the
 * title, scroller and input area unchecked.
 */
#include "screens/social/FriendChatViewModel.h"

#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/social/AvatarDisplay.h"
#include "screens/social/ChatInputArea.h"
#include "screens/social/ChatScroller.h"
#include "screens/social/HideChatMenu.h"
#include "screens/social/OnlineStatusUI.h"
#include "shell/boot/LoadingController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void FriendChatViewModel::Awake() {
  auto* panel =
      UiKit::Panel(transform(), "ChatPanel", {0.5f, 0.5f}, {0, 0}, {1000, 1500}, Color{0.14f, 0.15f, 0.22f, 1});
  _friendDisplayName =
      UiKit::Label(UiKit::Rect(panel->transform(), "Title", {0.5f, 1}, {0, -70}, {760, 100})->transform(), "", 50);
  Ref<FriendChatViewModel> self(this);
  auto* back = UiKit::MakeButton(panel->transform(), "ChatBackButton", "<", {0, 1}, {80, -70}, {110, 100});
  auto* hide = back->gameObject().AddComponent<HideChatMenu>();
  hide->SetFriendChatViewModel(this);
  Ref<HideChatMenu> backHandler(hide);
  back->onClick.Subscribe(*this, [backHandler] {
    if (backHandler) backHandler->HideChatWindow();
  });
  _avatarDisplay = AvatarDisplay::Make(panel->transform(), {1, 1}, {-80, -70}, 100);
  auto* status = UiKit::Rect(panel->transform(), "OnlineStatus", {0.5f, 1}, {0, -130}, {400, 40});
  _onlineStatus = status->gameObject().AddComponent<OnlineStatusUI>();
  _onlineStatus->Build(28);
  _chatScroller = ChatScroller::Make(panel->transform(), "ChatScroller", 170, cChatHeight);
  _chatInputArea = ChatInputArea::Make(panel->transform(), "ChatInputArea", 45);
  gameObject().SetActive(false);
}

// `friendProfile` may be null: the title then falls back to the channel name and no picture is
// looked up, while the messages are still shown.
void FriendChatViewModel::Show(const std::string& channel, std::shared_ptr<QuenzoProfile> friendProfile,
                               std::function<void()> onBack) {
  ViewModel::Show();
  // The scroller is initialised on the first opening only; later ones just give it another
  // channel.
  if (!_initiated) {
    _chatScroller->Init();
    _initiated = true;
  }
  _channelID = channel;
  _friend = std::move(friendProfile);
  _onBackCallback = std::move(onBack);
  _friendDisplayName->text = _friend ? _friend->DisplayName() : channel;
  _chatInputArea->Init(_channelID, _chatScroller.Get());
  _chatInputArea->ShowMessageButton(nullptr, nullptr);
  _chatInputArea->ShowEmoteButton(nullptr);
  if (auto* status = _onlineStatus.Get()) status->Init(_friend);
  // The friend's picture by the cached profile, keyed by the title player id.
  if (_friend)
    if (auto* profiles = Service<ProfileService>::Get(); profiles && profiles->ProfileCache()) {
      // The profile may arrive after this screen is gone, so the callback checks both the screen
      // and its avatar.
      Ref<FriendChatViewModel> self(this);
      profiles->ProfileCache()->GetPlayerFromCache(
          _friend->TitlePlayerID(),
          [self](const std::shared_ptr<QuenzoProfile>& profile) {
            if (self && self->_avatarDisplay) self->_avatarDisplay->Init(profile);
          },
          nullptr);
    }
  // While loading is in progress the scroller is not shown from here; without a LoadingController
  // it is shown at once.
  auto* loading = Service<LoadingController>::Get();
  if (!loading || !loading->IsLoading()) _chatScroller->Show(_channelID);
}

// The panel hides first, so the callback runs with the chat already closed. The callback may be
// empty.
void FriendChatViewModel::CloseChatPanel() {
  Hide();
  if (_onBackCallback) _onBackCallback();
}

}  // namespace Quenzo
