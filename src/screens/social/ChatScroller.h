#pragma once
// The rows of one chat channel, newest at the bottom: the channel's last messages from the
// service, then each one that arrives, every row named by its sender. It moves up out of
// the on-screen keyboard's way and back.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "social/ChatCellViewData.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Quenzo {

class QuenzoProfile;

class ChatScroller : public engine::Component {
 public:
  // `rows` rows `pitch` apart, the list's top edge at `top` below its parent's top.
  static ChatScroller* Make(engine::Transform& parent, const std::string& name, float top, int rows, float pitch);

  void Start() override;
  void OnDisable() override;
  void Init();
  // Shows the channel's last messages and follows it; `known` is a profile whose rows are
  // named by it (the friend of a friend chat). False when there is no connection to ask.
  bool Show(const std::string& channelID, std::shared_ptr<QuenzoProfile> known = nullptr);
  void OnMessage(const Messaging::ChatCellViewData& message);
  // The row's name: the own profile's, the known profile's by the title player id the
  // cache is keyed by, or the sender's id.
  std::string SenderName(const Messaging::ChatCellViewData& message) const;

  // `keyboardHeight`: the keyboard's top in canvas units above the canvas bottom.
  void AdjustChatPositionForKeyboard(float keyboardHeight);
  void LowerKeyboard();
  void RaiseKeyboard() { _keyboardRaised = true; }
  void OnSelectInputField() { _keyboardRaised = true; }
  void OnDeselectInputField() { LowerKeyboard(); }
  void OnInputFieldComplete() {}

  const std::vector<Messaging::ChatCellViewData>& Data() const { return _data; }
  const std::string& ChannelID() const { return _channelID; }
  bool KeyboardRaised() const { return _keyboardRaised; }
  std::string RowText(int row) const;

 private:
  void Redraw();
  std::vector<engine::Ref<engine::Text>> _rows;
  std::vector<Messaging::ChatCellViewData> _data;
  std::shared_ptr<QuenzoProfile> _known;
  std::string _channelID;
  engine::Ref<engine::RectTransform> _chatScrollerRectTransform;
  engine::Vector2 _initialAnchoredPosition;
  float _pitch = 0;
  bool _started = false, _keyboardRaised = false;
  engine::Connection _received;
};

}  // namespace Quenzo
