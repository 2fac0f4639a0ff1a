#pragma once
// The chat with one friend: the channel's last messages, newest at the bottom, each row
// named by its sender's profile, and a send that empties the field only once the message
// went.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/ViewModel.h"
#include "social/ChatCellViewData.h"

namespace Quenzo {

class QuenzoProfile;

class FriendChatViewModel : public ViewModel {
 public:
  static constexpr int cShownMessages = 8;

  void Awake() override;
  void OnDisable() override;
  void Show(const std::string& channel, std::shared_ptr<QuenzoProfile> friendProfile, std::function<void()> onBack);
  void CloseChatPanel();
  // The typed text; the field's limit is the envelope's text limit.
  void SetInputText(const std::string& text);
  void OnSendPressed();
  void OnMessage(const Messaging::ChatCellViewData& message);

  const std::string& Channel() const { return _channel; }
  const std::string& InputText() const { return _inputText; }
  const std::vector<Messaging::ChatCellViewData>& Messages() const { return _messages; }
  const std::string& StatusText() const { return _status->text; }
  // The row's name: the sender's profile by the title player id the cache is keyed by.
  std::string SenderName(const Messaging::ChatCellViewData& message) const;

 private:
  void Redraw();
  engine::Ref<engine::Text> _title, _input, _status;
  std::vector<engine::Ref<engine::Text>> _rows;
  std::vector<Messaging::ChatCellViewData> _messages;
  std::string _channel, _inputText;
  std::shared_ptr<QuenzoProfile> _friend;
  std::function<void()> _onBack;
  engine::Connection _received;
};

}  // namespace Quenzo
