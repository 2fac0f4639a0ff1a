/*
 * Stacks the clan's information, its chat list and the input area, and points all three at one
 * clan. Awake creates them, so it must run before Show, which hands the clan's channel to both the
 * list and the input area.
 */
#include "screens/social/ClanChatViewModel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/social/ChatInputArea.h"
#include "screens/social/ChatScroller.h"
#include "screens/social/ClanInfoArea.h"
#include "screens/social/ClansTabViewModel.h"
#include "shell/ui/Widgets.h"
#include "social/QuenzoClan.h"

namespace Quenzo {

using namespace engine;

void ClanChatViewModel::Awake() {
  auto* area = UiKit::Rect(transform(), "ClanInfoArea", {0.5f, 1}, {0, -110}, {960, 200});
  _clanInfoArea = area->gameObject().AddComponent<ClanInfoArea>();
  _clanInfoArea->Build();
  // The information area spans 10 to 210 below the top, so the list starting at 225 leaves a gap
  // of 15.
  _chatScroller = ChatScroller::Make(transform(), "ClanChatScroller", 225, cChatHeight);
  _chatInputArea = ChatInputArea::Make(transform(), "ClanChatInputArea", 15);
}

void ClanChatViewModel::Show(std::shared_ptr<QuenzoClan> clan, ClansTabViewModel* tab) {
  ViewModel::Show();
  // The list's data source is set only once; later calls just change the channel.
  if (!_initiated) {
    _chatScroller->Init();
    _initiated = true;
  }
  _quenzoClan = std::move(clan);
  _tabViewModel = tab;
  if (!_quenzoClan) return;
  if (auto* info = _clanInfoArea.Get()) info->Init(_quenzoClan);
  _chatInputArea->Init(_quenzoClan->ChannelID(), _chatScroller.Get());
  _chatInputArea->ShowMessageButton(nullptr, nullptr);
  _chatInputArea->ShowEmoteButton(nullptr);
  _chatScroller->Show(_quenzoClan->ChannelID());
}

}  // namespace Quenzo
