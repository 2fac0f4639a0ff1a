#pragma once
// The clan's chat: its information area above the channel's last messages, and the area
// the player types in.
#include <memory>

#include "engine/core/Object.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class ChatInputArea;
class ChatScroller;
class ClanInfoArea;
class ClansTabViewModel;
class QuenzoClan;

class ClanChatViewModel : public ViewModel {
 public:
  // The message list's height in canvas units.
  static constexpr float cChatHeight = 840;

  void Awake() override;
  void Show(std::shared_ptr<QuenzoClan> clan, ClansTabViewModel* tab);

  const std::shared_ptr<QuenzoClan>& Clan() const { return _quenzoClan; }
  ClanInfoArea* InfoArea() const { return _clanInfoArea.Get(); }
  ChatScroller* Scroller() const { return _chatScroller.Get(); }
  ChatInputArea* InputArea() const { return _chatInputArea.Get(); }

 private:
  engine::Ref<ClanInfoArea> _clanInfoArea;
  engine::Ref<ChatScroller> _chatScroller;
  engine::Ref<ChatInputArea> _chatInputArea;
  std::shared_ptr<QuenzoClan> _quenzoClan;
  engine::Ref<ClansTabViewModel> _tabViewModel;
  bool _initiated = false;
};

}  // namespace Quenzo
