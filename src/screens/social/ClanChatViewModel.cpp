#include "screens/social/ClanChatViewModel.h"

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/social/ClanInfoArea.h"
#include "screens/social/ClansTabViewModel.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/MessagingService.h"
#include "social/QuenzoClan.h"
#include "social/SharedMessagingUtils.h"

namespace Quenzo {

using namespace engine;
using ClientServerShared::Messaging::SharedMessagingUtils;

void ClanChatViewModel::Awake() {
  auto* area = UiKit::Rect(transform(), "ClanInfoArea", {0.5f, 1}, {0, -110}, {960, 200});
  _clanInfoArea = area->gameObject().AddComponent<ClanInfoArea>();
  _clanInfoArea->Build();
  for (int i = 0; i < cShownMessages; ++i)
    _rows.emplace_back(UiKit::Label(UiKit::Rect(transform(), "ClanMessage" + std::to_string(i), {0.5f, 1},
                                                {0, -280.0f - 120.0f * static_cast<float>(i)}, {920, 110})
                                        ->transform(),
                                    "", 32, TextAnchor::MiddleLeft));
  auto* field =
      UiKit::Panel(transform(), "ClanChatInput", {0.5f, 0}, {-110, 80}, {720, 110}, Color{0.08f, 0.08f, 0.1f, 1});
  _input = UiKit::Label(field->transform(), "", 34, TextAnchor::MiddleLeft);
  Ref<ClanChatViewModel> self(this);
  auto* send = UiKit::MakeButton(transform(), "ClanChatSendButton", Tr("send"), {0.5f, 0}, {375, 80}, {220, 110});
  send->onClick.Subscribe(*this, [self] {
    if (self) self->OnSendPressed();
  });
  _status =
      UiKit::Label(UiKit::Rect(transform(), "ClanChatStatus", {0.5f, 0}, {0, 175}, {920, 60})->transform(), "", 30);
}

void ClanChatViewModel::Show(std::shared_ptr<QuenzoClan> clan, ClansTabViewModel* tab) {
  ViewModel::Show();
  _quenzoClan = std::move(clan);
  _tabViewModel = tab;
  _received.Disconnect();
  _messages.clear();
  _status->text.clear();
  if (!_quenzoClan) return;
  if (auto* info = _clanInfoArea.Get()) info->Init(_quenzoClan);
  auto* messaging = Service<Messaging::MessagingService>::Get();
  if (messaging && messaging->Connected()) {
    messaging->History(_quenzoClan->ChannelID(), cShownMessages,
                       [this](const std::vector<Messaging::ChatCellViewData>& list) { _messages = list; });
    Ref<ClanChatViewModel> self(this);
    _received = messaging->OnMessageReceived.Subscribe([self](const Messaging::ChatCellViewData& m) {
      if (self) self->OnMessage(m);
    });
  } else {
    _status->text = Tr("chat-offline");
  }
  Redraw();
}

void ClanChatViewModel::OnDisable() { _received.Disconnect(); }

void ClanChatViewModel::SetInputText(const std::string& text) {
  _inputText = text.substr(0, SharedMessagingUtils::MAX_TEXT_MESSAGE_LENGTH);
  if (_input) _input->text = _inputText;
}

void ClanChatViewModel::OnSendPressed() {
  if (_inputText.empty() || !_quenzoClan) return;
  auto* messaging = Service<Messaging::MessagingService>::Get();
  if (!messaging) {
    _status->text = Tr("chat-send-failed");
    return;
  }
  auto payload = SharedMessagingUtils::GenerateBaseMessage(1, ClientPlayerInfo::MasterPlayerID());
  payload[SharedMessagingUtils::cMessageKey] = SharedMessagingUtils::EncodeMessage(_inputText);
  Ref<ClanChatViewModel> self(this);
  messaging->Publish(
      _quenzoClan->ChannelID(), payload,
      [self](int64_t) {
        if (!self) return;
        self->SetInputText("");
        self->_status->text.clear();
      },
      [self](const ErrorCodes::QuenzoError& e) {
        if (!self) return;
        Log::Warning("[ClanChatViewModel] Not sent, the text stays: " + e.ToString());
        self->_status->text = Tr("chat-send-failed");
      });
}

void ClanChatViewModel::OnMessage(const Messaging::ChatCellViewData& message) {
  if (!_quenzoClan || message.Channel != _quenzoClan->ChannelID() || !message.CanDisplay) return;
  _messages.push_back(message);
  if (_messages.size() > static_cast<size_t>(cShownMessages)) _messages.erase(_messages.begin());
  Redraw();
}

void ClanChatViewModel::Redraw() {
  const std::string& me = ClientPlayerInfo::MasterPlayerID();
  for (size_t i = 0; i < _rows.size(); ++i) {
    auto* row = _rows[i].Get();
    if (!row) continue;
    if (i >= _messages.size()) {
      row->text.clear();
      continue;
    }
    const std::string sender = _messages[i].SenderID() == me ? Tr("you") : _messages[i].SenderID();
    row->text = sender + ": " + _messages[i].Message;
  }
}

}  // namespace Quenzo
