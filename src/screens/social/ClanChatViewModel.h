#pragma once
// The clan's chat: its information area above the channel's last messages, and a send that
// empties the field only once the message went.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/ViewModel.h"
#include "social/ChatCellViewData.h"

namespace Quenzo {

class ClanInfoArea;
class ClansTabViewModel;
class QuenzoClan;

class ClanChatViewModel : public ViewModel {
 public:
  static constexpr int cShownMessages = 7;

  void Awake() override;
  void OnDisable() override;
  void Show(std::shared_ptr<QuenzoClan> clan, ClansTabViewModel* tab);
  void SetInputText(const std::string& text);
  void OnSendPressed();
  void OnMessage(const Messaging::ChatCellViewData& message);

  const std::shared_ptr<QuenzoClan>& Clan() const { return _quenzoClan; }
  ClanInfoArea* InfoArea() const { return _clanInfoArea.Get(); }
  const std::vector<Messaging::ChatCellViewData>& Messages() const { return _messages; }
  const std::string& InputText() const { return _inputText; }
  const std::string& StatusText() const { return _status->text; }

 private:
  void Redraw();
  engine::Ref<ClanInfoArea> _clanInfoArea;
  engine::Ref<engine::Text> _input, _status;
  std::vector<engine::Ref<engine::Text>> _rows;
  std::vector<Messaging::ChatCellViewData> _messages;
  std::shared_ptr<QuenzoClan> _quenzoClan;
  engine::Ref<ClansTabViewModel> _tabViewModel;
  std::string _inputText;
  engine::Connection _received;
};

}  // namespace Quenzo
