#include "screens/social/ChatScroller.h"

#include <algorithm>

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "shell/ui/Localization.h"
#include "shell/ui/UiTweens.h"
#include "shell/ui/Widgets.h"
#include "social/MessagingService.h"

namespace Quenzo {

using namespace engine;

ChatScroller* ChatScroller::Make(Transform& parent, const std::string& name, float top, int rows, float pitch) {
  const float height = pitch * static_cast<float>(rows);
  auto* rt = UiKit::Rect(parent, name, {0.5f, 1}, {0, -top - height / 2}, {920, height});
  auto* scroller = rt->gameObject().AddComponent<ChatScroller>();
  scroller->_chatScrollerRectTransform = rt;
  scroller->_pitch = pitch;
  for (int i = 0; i < rows; ++i)
    scroller->_rows.emplace_back(
        UiKit::Label(UiKit::Rect(rt->transform(), "Message" + std::to_string(i), {0.5f, 1},
                                 {0, -pitch / 2 - pitch * static_cast<float>(i)}, {920, pitch - 10})
                         ->transform(),
                     "", 32, TextAnchor::MiddleLeft));
  return scroller;
}

void ChatScroller::Start() {
  if (auto* rt = _chatScrollerRectTransform.Get()) _initialAnchoredPosition = rt->anchoredPosition;
  _started = true;
}

void ChatScroller::Init() {
  if (!_started) Start();
}

bool ChatScroller::Show(const std::string& channelID, std::shared_ptr<QuenzoProfile> known) {
  _channelID = channelID;
  _known = std::move(known);
  _received.Disconnect();
  _data.clear();
  auto* messaging = Service<Messaging::MessagingService>::Get();
  const bool connected = messaging && messaging->Connected();
  if (connected) {
    Ref<ChatScroller> self(this);
    messaging->History(_channelID, static_cast<int>(_rows.size()),
                       [self](const std::vector<Messaging::ChatCellViewData>& list) {
                         if (self) self->_data = list;
                       });
    _received = messaging->OnMessageReceived.Subscribe([self](const Messaging::ChatCellViewData& m) {
      if (self) self->OnMessage(m);
    });
  }
  Redraw();
  return connected;
}

void ChatScroller::OnDisable() { _received.Disconnect(); }

void ChatScroller::OnMessage(const Messaging::ChatCellViewData& message) {
  if (message.Channel != _channelID || !message.CanDisplay) return;
  _data.push_back(message);
  if (_data.size() > _rows.size()) _data.erase(_data.begin());
  Redraw();
}

std::string ChatScroller::SenderName(const Messaging::ChatCellViewData& message) const {
  std::string sender = message.SenderID();
  auto* profiles = Service<ProfileService>::Get();
  if (sender == ClientPlayerInfo::MasterPlayerID()) {
    auto* info = profiles ? profiles->ClientPlayerInfo() : nullptr;
    if (info && info->QuenzoProfile()) return info->QuenzoProfile()->DisplayName();
    return Tr("you");
  }
  // The envelope names the master id; the cache is keyed by the title id, which the known
  // profile carries.
  if (_known && sender == _known->MasterPlayerID()) {
    auto* cache = profiles ? profiles->ProfileCache() : nullptr;
    std::string name = _known->DisplayName();
    if (cache)
      cache->GetPlayerFromCache(
          _known->TitlePlayerID(), [&name](const std::shared_ptr<QuenzoProfile>& p) { name = p->DisplayName(); },
          nullptr);
    return name;
  }
  return sender;
}

std::string ChatScroller::RowText(int row) const {
  const auto* text = row >= 0 && row < static_cast<int>(_rows.size()) ? _rows[static_cast<size_t>(row)].Get() : nullptr;
  return text ? text->text : "";
}

void ChatScroller::Redraw() {
  for (size_t i = 0; i < _rows.size(); ++i) {
    auto* row = _rows[i].Get();
    if (!row) continue;
    row->text = i < _data.size() ? SenderName(_data[i]) + ": " + _data[i].Message : "";
  }
}

void ChatScroller::AdjustChatPositionForKeyboard(float keyboardHeight) {
  auto* rt = _chatScrollerRectTransform.Get();
  if (!rt) return;
  float shift = 0;
  if (keyboardHeight > 0) {
    // Canvas units above the canvas bottom; the filled rows are the list's content.
    const Rect list = rt->canvasRect();
    const float listBottom = list.y;
    const float filled = _pitch * static_cast<float>(std::min(_data.size(), _rows.size()));
    const float contentBottom = list.yMax() - filled;
    const float lifted = rt->anchoredPosition.y - _initialAnchoredPosition.y;
    const float limit = std::max(0.0f, keyboardHeight - listBottom + lifted + 25);
    const float want = keyboardHeight - (contentBottom - lifted) + 25;
    shift = want < 0 ? 0 : std::min(want, limit);
  }
  UiTweens::Kill(*rt);
  UiTweens::AnchorPos(*rt, {0, _initialAnchoredPosition.y + shift}, 0.25f).SetEase(Ease::OutQuad);
}

void ChatScroller::LowerKeyboard() {
  _keyboardRaised = false;
  if (auto* rt = _chatScrollerRectTransform.Get()) {
    UiTweens::Kill(*rt);
    UiTweens::AnchorPos(*rt, _initialAnchoredPosition, 0.25f).SetEase(Ease::OutQuad);
  }
}

}  // namespace Quenzo
