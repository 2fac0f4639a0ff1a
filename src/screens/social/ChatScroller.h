#pragma once
// The rows of one chat channel in a scrolling list, newest at the bottom: the channel's last
// messages from the service, then each one that arrives, each row a bubble or a clan notice
// of its own height. It moves up out of the on-screen keyboard's way and back.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "social/ChatCellViewData.h"

namespace engine {
class CanvasGroup;
class RecycledList;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace Quenzo {

class ChatCellView;

class ChatScroller : public engine::Component {
 public:
  // A list `height` tall whose top edge is `top` below its parent's top.
  static ChatScroller* Make(engine::Transform& parent, const std::string& name, float top, float height);
  // How many earlier messages a chat opens with.
  static constexpr int cHistoryCount = 50;

  void Start() override;
  void OnDisable() override;
  void Init();
  // Shows the channel's last messages and follows it. False when there is no connection
  // to ask.
  bool Show(const std::string& channelID);
  void OnMessage(const Messaging::ChatCellViewData& message);

  // `keyboardHeight`: the keyboard's top in canvas units above the canvas bottom.
  void AdjustChatPositionForKeyboard(float keyboardHeight);
  void LowerKeyboard();
  void RaiseKeyboard() { _keyboardRaised = true; }
  void OnSelectInputField() { _keyboardRaised = true; }
  void OnDeselectInputField() { LowerKeyboard(); }
  void OnInputFieldComplete() {}
  void JumpToBottomOfScroller();
  bool ChatScrollAtBottom() const;
  // The text's height in a bubble, at least 100.
  float CalculateTextMessageHeight(const std::string& text) const;
  engine::Routine FadeChatLoadingOverlay();

  engine::RecycledList* EnhancedChatScroller() const { return _enhancedChatScroller.Get(); }
  const std::vector<std::shared_ptr<Messaging::ChatCellViewData>>& Data() const { return _data; }
  const std::string& ChannelID() const { return _channelID; }
  bool KeyboardRaised() const { return _keyboardRaised; }
  // The row shown for a message, null while it is scrolled out of view.
  ChatCellView* CellAt(int dataIndex) const;

 private:
  void Reload();
  engine::Ref<engine::RecycledList> _enhancedChatScroller;
  engine::Ref<engine::ScrollRect> _scroll;
  engine::Ref<engine::CanvasGroup> _chatLoadingOverlay;
  engine::Ref<engine::Text> _fakeMessageBox;
  std::vector<std::shared_ptr<Messaging::ChatCellViewData>> _data;
  std::string _channelID;
  engine::Ref<engine::RectTransform> _chatScrollerRectTransform;
  engine::Vector2 _initialAnchoredPosition;
  bool _started = false, _keyboardRaised = false;
  engine::Connection _received;
};

}  // namespace Quenzo
