/*
 * Keeps one channel's messages in _data and feeds them to a RecycledList, which asks back for the
 * row count, heights and cells. Make builds the objects, Init ties the list to _data, and Show
 * then switches channel: it takes the history, subscribes to new messages and reloads. Show and
 * each accepted message end in Reload, which rebuilds the rows and goes to the newest one. The
 * keyboard methods slide the whole list by tweening its position away from the one recorded in
 * Start, and back.
 */
#include "screens/social/ChatScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/Service.h"
#include "screens/social/ChatCellView.h"
#include "shell/ui/UiTweens.h"
#include "shell/ui/Widgets.h"
#include "social/MessagingService.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr float cChatListWidth = 960;
// The width a bubble's text is measured at.
constexpr float cMeasureWidth = 474;
}  // namespace

ChatScroller* ChatScroller::Make(Transform& parent, const std::string& name, float top, float height) {
  // The position is that of the list's centre, so half the height is added to `top`: a top of 225
  // and a height of 840 give y = -225 - 420 = -645.
  auto* rt = UiKit::Rect(parent, name, {0.5f, 1}, {0, -top - height / 2}, {cChatListWidth, height});
  auto& go = rt->gameObject();
  go.AddComponent<RectMask2D>();
  auto* scroll = go.AddComponent<ScrollRect>();
  scroll->movementType = MovementType::Clamped;
  scroll->content = GameObject::Create("Content", &go.transform())->AddComponent<RectTransform>();
  auto* list = go.AddComponent<RecycledList>();
  list->spacing = 6;
  auto* scroller = go.AddComponent<ChatScroller>();
  scroller->_chatScrollerRectTransform = rt;
  scroller->_scroll = scroll;
  scroller->_enhancedChatScroller = list;
  auto* measure = UiKit::Rect(go.transform(), "FakeMessageBox", {0.5f, 0.5f}, {0, 0}, {cMeasureWidth, 40});
  scroller->_fakeMessageBox = UiKit::Label(measure->transform(), "", 32, TextAnchor::MiddleLeft);
  // The box only lends its text metrics to CalculateTextMessageHeight, so it stays inactive and is
  // not drawn.
  measure->gameObject().SetActive(false);
  auto* overlay = UiKit::Panel(go.transform(), "ChatLoadingOverlay", {0.5f, 0.5f}, {0, 0}, {cChatListWidth, height},
                               Color{0.14f, 0.15f, 0.22f, 1});
  scroller->_chatLoadingOverlay = UiKit::Group(overlay->gameObject());
  overlay->gameObject().SetActive(false);
  return scroller;
}

void ChatScroller::Start() {
  // Both keyboard methods measure from this resting position, so it has to be taken before the
  // list is first moved.
  if (auto* rt = _chatScrollerRectTransform.Get()) _initialAnchoredPosition = rt->anchoredPosition;
  _started = true;
}

void ChatScroller::Init() {
  if (!_started) Start();
  auto* list = _enhancedChatScroller.Get();
  if (!list) return;
  Ref<ChatScroller> self(this);
  // The callbacks stay with the list, so each tests its Ref first: once the scroller is gone the
  // list is told of 0 rows. The row checks likewise give an index past the end a height of 0 and
  // leave its cell unfilled.
  list->SetDataSource({[self] { return self ? static_cast<int>(self->_data.size()) : 0; },
                       [self](int row) {
                         return self && row < static_cast<int>(self->_data.size())
                                    ? self->_data[static_cast<size_t>(row)]->CellHeight
                                    : 0.0f;
                       },
                       [](Transform& parent) -> GameObject* { return &ChatCellView::Make(parent)->gameObject(); },
                       [self](GameObject& cell, int row) {
                         auto* view = cell.GetComponent<ChatCellView>();
                         if (self && view && row < static_cast<int>(self->_data.size()))
                           view->SetData(self->_data[static_cast<size_t>(row)]);
                       }});
}

bool ChatScroller::Show(const std::string& channelID) {
  _channelID = channelID;
  // The old subscription goes before the data is cleared, so showing a channel twice does not add
  // its messages twice. Without a connection the list is still emptied and reloaded, and the
  // former channel's rows do not linger.
  _received.Disconnect();
  _data.clear();
  auto* messaging = Service<Messaging::MessagingService>::Get();
  const bool connected = messaging && messaging->Connected();
  if (connected) {
    Ref<ChatScroller> self(this);
    messaging->History(_channelID, cHistoryCount, [self](const std::vector<Messaging::ChatCellViewData>& list) {
      if (!self) return;
      for (const auto& message : list)
        if (message.CanDisplay) self->_data.push_back(std::make_shared<Messaging::ChatCellViewData>(message));
    });
    _received = messaging->OnMessageReceived.Subscribe([self](const Messaging::ChatCellViewData& m) {
      if (self) self->OnMessage(m);
    });
  }
  Reload();
  return connected;
}

// A disabled list stops following its channel; only another Show subscribes again.
void ChatScroller::OnDisable() { _received.Disconnect(); }

void ChatScroller::OnMessage(const Messaging::ChatCellViewData& message) {
  if (message.Channel != _channelID || !message.CanDisplay) return;
  _data.push_back(std::make_shared<Messaging::ChatCellViewData>(message));
  Reload();
}

void ChatScroller::Reload() {
  if (auto* list = _enhancedChatScroller.Get()) list->ReloadData();
  JumpToBottomOfScroller();
}

ChatCellView* ChatScroller::CellAt(int dataIndex) const {
  auto* list = _enhancedChatScroller.Get();
  GameObject* cell = list ? list->CellAt(dataIndex) : nullptr;
  return cell ? cell->GetComponent<ChatCellView>() : nullptr;
}

void ChatScroller::JumpToBottomOfScroller() {
  // As far down as the list goes: the newest row at the bottom.
  if (auto* list = _enhancedChatScroller.Get()) list->SetScrollPosition(1e9f);
}

bool ChatScroller::ChatScrollAtBottom() const {
  const auto* scroll = _scroll.Get();
  return scroll && scroll->verticalNormalizedPosition() > 0.95f;
}

float ChatScroller::CalculateTextMessageHeight(const std::string& text) const {
  auto* box = _fakeMessageBox.Get();
  if (!box) return 100;
  box->text = text;
  // One line a bubble: the text's lines by its width at the bubble's.
  const float lines = std::max(1.0f, std::ceil(box->preferredWidth() / cMeasureWidth));
  // With a font size of 32, a text 1000 wide takes ceil(1000 / 474) = 3 lines, so 3 * 32 * 1.2 +
  // 100 = 215.2. An empty text still counts as one line and gives 138.4.
  return std::max(100.0f, lines * box->fontSize * 1.2f + 100);
}

Routine ChatScroller::FadeChatLoadingOverlay() {
  auto* overlay = _chatLoadingOverlay.Get();
  if (!overlay) co_return;
  overlay->gameObject().SetActive(true);
  overlay->alpha = 1;
  co_await WaitFrames(2);
  // The overlay may have been destroyed during the two frames waited, so it is tested again before
  // the pointer is used.
  if (!_chatLoadingOverlay) co_return;
  Ref<CanvasGroup> fading(overlay);
  UiTweens::Fade(*overlay, 0, 0.2f).SetId("ChatFade").OnComplete([fading] {
    if (fading) fading->gameObject().SetActive(false);
  });
}

void ChatScroller::AdjustChatPositionForKeyboard(float keyboardHeight) {
  auto* rt = _chatScrollerRectTransform.Get();
  if (!rt) return;
  float shift = 0;
  if (keyboardHeight > 0) {
    // Canvas units above the canvas bottom: the list's bottom edge and its content's.
    const float listBottom = rt->canvasRect().y;
    const auto* content = _scroll ? _scroll->content.Get() : nullptr;
    // Content longer than the list runs on below the mask, so the lower edge counted is never
    // below the list's own.
    const float contentBottom = content ? std::max(content->canvasRect().y, listBottom) : listBottom;
    // The edges are read where the list stands now, perhaps already lifted or in mid-tween. Taking
    // the present lift out again makes repeated calls with one keyboard height reach the same
    // target.
    const float lifted = rt->anchoredPosition.y - _initialAnchoredPosition.y;
    const float limit = std::max(0.0f, keyboardHeight - listBottom + lifted + 25);
    // Lifts the lowest visible content to 25 above the keyboard. With the keyboard at 600 and the
    // resting list's bottom at 200, a full list moves by 600 - 200 + 25 = 425. A short one whose
    // content ends at 500 needs only 125, and one that ends above 625 stays put.
    const float want = keyboardHeight - (contentBottom - lifted) + 25;
    shift = want < 0 ? 0 : std::min(want, limit);
    JumpToBottomOfScroller();
  }
  // A tween still running would pull the list towards its old target, so it is stopped first. A
  // keyboard height of 0 leaves the shift at 0 and brings the list back to rest.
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
