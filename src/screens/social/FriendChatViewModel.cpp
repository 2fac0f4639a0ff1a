#include "screens/social/FriendChatViewModel.h"

#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/social/ChatInputArea.h"
#include "screens/social/ChatScroller.h"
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
  back->onClick.Subscribe(*this, [self] {
    if (self) self->CloseChatPanel();
  });
  _chatScroller = ChatScroller::Make(panel->transform(), "ChatScroller", 140, cShownMessages, 130);
  _chatInputArea = ChatInputArea::Make(panel->transform(), "ChatInputArea", 45);
  gameObject().SetActive(false);
}

void FriendChatViewModel::Show(const std::string& channel, std::shared_ptr<QuenzoProfile> friendProfile,
                               std::function<void()> onBack) {
  ViewModel::Show();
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
  _chatScroller->Show(_channelID, _friend);
}

void FriendChatViewModel::CloseChatPanel() {
  Hide();
  if (_onBackCallback) _onBackCallback();
}

}  // namespace Quenzo
