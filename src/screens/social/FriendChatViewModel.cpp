#include "screens/social/FriendChatViewModel.h"

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"
#include "social/MessagingService.h"
#include "social/SharedMessagingUtils.h"

namespace Quenzo {

using namespace engine;
using ClientServerShared::Messaging::SharedMessagingUtils;

void FriendChatViewModel::Awake() {
  auto* panel =
      UiKit::Panel(transform(), "ChatPanel", {0.5f, 0.5f}, {0, 0}, {1000, 1500}, Color{0.14f, 0.15f, 0.22f, 1});
  _title = UiKit::Label(UiKit::Rect(panel->transform(), "Title", {0.5f, 1}, {0, -70}, {760, 100})->transform(), "", 50);
  Ref<FriendChatViewModel> self(this);
  auto* back = UiKit::MakeButton(panel->transform(), "ChatBackButton", "<", {0, 1}, {80, -70}, {110, 100});
  back->onClick.Subscribe(*this, [self] {
    if (self) self->CloseChatPanel();
  });
  for (int i = 0; i < cShownMessages; ++i)
    _rows.emplace_back(UiKit::Label(UiKit::Rect(panel->transform(), "Message" + std::to_string(i), {0.5f, 1},
                                                {0, -200.0f - 130.0f * static_cast<float>(i)}, {920, 120})
                                        ->transform(),
                                    "", 34, TextAnchor::MiddleLeft));
  auto* field =
      UiKit::Panel(panel->transform(), "ChatInput", {0.5f, 0}, {-110, 110}, {720, 110}, Color{0.08f, 0.08f, 0.1f, 1});
  _input = UiKit::Label(field->transform(), "", 34, TextAnchor::MiddleLeft);
  auto* send = UiKit::MakeButton(panel->transform(), "ChatSendButton", Tr("send"), {0.5f, 0}, {375, 110}, {220, 110});
  send->onClick.Subscribe(*this, [self] {
    if (self) self->OnSendPressed();
  });
  _status =
      UiKit::Label(UiKit::Rect(panel->transform(), "Status", {0.5f, 0}, {0, 210}, {920, 60})->transform(), "", 30);
  gameObject().SetActive(false);
}

void FriendChatViewModel::Show(const std::string& channel, std::shared_ptr<QuenzoProfile> friendProfile,
                               std::function<void()> onBack) {
  ViewModel::Show();
  _channel = channel;
  _friend = std::move(friendProfile);
  _onBack = std::move(onBack);
  _title->text = _friend ? _friend->DisplayName() : channel;
  _status->text.clear();
  _messages.clear();
  auto* messaging = Service<Messaging::MessagingService>::Get();
  if (messaging && messaging->Connected()) {
    messaging->History(_channel, cShownMessages,
                       [this](const std::vector<Messaging::ChatCellViewData>& list) { _messages = list; });
    Ref<FriendChatViewModel> self(this);
    _received = messaging->OnMessageReceived.Subscribe([self](const Messaging::ChatCellViewData& m) {
      if (self) self->OnMessage(m);
    });
  } else {
    _status->text = Tr("chat-offline");
  }
  Redraw();
}

void FriendChatViewModel::OnDisable() { _received.Disconnect(); }

void FriendChatViewModel::CloseChatPanel() {
  Hide();
  if (_onBack) _onBack();
}

void FriendChatViewModel::SetInputText(const std::string& text) {
  _inputText = text.substr(0, SharedMessagingUtils::MAX_TEXT_MESSAGE_LENGTH);
  if (_input) _input->text = _inputText;
}

void FriendChatViewModel::OnSendPressed() {
  if (_inputText.empty()) return;
  auto* messaging = Service<Messaging::MessagingService>::Get();
  if (!messaging) {
    _status->text = Tr("chat-send-failed");
    return;
  }
  auto payload = SharedMessagingUtils::GenerateBaseMessage(1, ClientPlayerInfo::MasterPlayerID());
  payload[SharedMessagingUtils::cMessageKey] = SharedMessagingUtils::EncodeMessage(_inputText);
  Ref<FriendChatViewModel> self(this);
  messaging->Publish(
      _channel, payload,
      [self](int64_t) {
        // Only a message that went empties the field.
        if (!self) return;
        self->SetInputText("");
        self->_status->text.clear();
      },
      [self](const ErrorCodes::QuenzoError& e) {
        if (!self) return;
        Log::Warning("[FriendChatViewModel] Not sent, the text stays: " + e.ToString());
        self->_status->text = Tr("chat-send-failed");
      });
}

void FriendChatViewModel::OnMessage(const Messaging::ChatCellViewData& message) {
  if (message.Channel != _channel || !message.CanDisplay) return;
  _messages.push_back(message);
  if (_messages.size() > static_cast<size_t>(cShownMessages)) _messages.erase(_messages.begin());
  Redraw();
}

std::string FriendChatViewModel::SenderName(const Messaging::ChatCellViewData& message) const {
  std::string sender = message.SenderID();
  if (sender == ClientPlayerInfo::MasterPlayerID()) {
    auto* profiles = Service<ProfileService>::Get();
    auto* info = profiles ? profiles->ClientPlayerInfo() : nullptr;
    if (info && info->QuenzoProfile()) return info->QuenzoProfile()->DisplayName();
    return Tr("you");
  }
  // The envelope names the master id; the cache is keyed by the title id, which the
  // friend's profile carries.
  if (_friend && sender == _friend->MasterPlayerID()) {
    auto* profiles = Service<ProfileService>::Get();
    auto* cache = profiles ? profiles->ProfileCache() : nullptr;
    std::string name = _friend->DisplayName();
    if (cache)
      cache->GetPlayerFromCache(
          _friend->TitlePlayerID(), [&name](const std::shared_ptr<QuenzoProfile>& p) { name = p->DisplayName(); },
          nullptr);
    return name;
  }
  return sender;
}

void FriendChatViewModel::Redraw() {
  for (size_t i = 0; i < _rows.size(); ++i) {
    auto* row = _rows[i].Get();
    if (!row) continue;
    row->text = i < _messages.size() ? SenderName(_messages[i]) + ": " + _messages[i].Message : "";
  }
}

}  // namespace Quenzo
