#pragma once
// Where a chat is typed: the field, the send button and a status line. A send empties the
// field only once the message went; a failed one keeps the text and says so.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class ChatScroller;

class ChatInputArea : public engine::Component {
 public:
  // The area along the bottom of `parent`, its lower edge `bottom` above the parent's.
  static ChatInputArea* Make(engine::Transform& parent, const std::string& name, float bottom);

  void OnDisable() override;
  void Init(const std::string& channelID, ChatScroller* scroller);
  // Shown only when the title data allows text messages.
  void ShowMessageButton(std::function<void()> onPressed, std::function<void()> onSent);
  void SendMessage();
  void LowerKeyboard();
  void OnMessagePressed();
  void OnDeselectInputField();
  void OnInputFieldComplete() { SendMessage(); }

  engine::InputField* HiddenInputField() const { return _hiddenInputField.Get(); }
  const std::string& Text() const;
  const std::string& StatusText() const { return _status->text; }
  bool MessageButtonShown() const;

 private:
  engine::Routine RaiseRoutine();
  engine::Ref<engine::InputField> _hiddenInputField;
  engine::Ref<engine::Button> _messageButton;
  engine::Ref<engine::Text> _status;
  engine::Ref<ChatScroller> _chatScroller;
  std::function<void()> _onMessagePressed, _onMessageSend;
  std::string _channelID;
  bool _keyboardRaised = false;
};

}  // namespace Quenzo
