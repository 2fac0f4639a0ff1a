#pragma once
// Where a chat is typed: the field, the send button, the emote button with its panel and a
// status line. A send empties the field only once the message went; a failed one keeps the
// text and says so.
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
class EmotesSelectPanel;

class ChatInputArea : public engine::Component {
 public:
  // The area along the bottom of `parent`, its lower edge `bottom` above the parent's.
  static ChatInputArea* Make(engine::Transform& parent, const std::string& name, float bottom);

  void OnDisable() override;
  void Init(const std::string& channelID, ChatScroller* scroller);
  // Shown only when the title data allows text messages.
  void ShowMessageButton(std::function<void()> onPressed, std::function<void()> onSent);
  // Shown only when the title data allows emotes, and battles between players.
  void ShowEmoteButton(std::function<void()> onPressed);
  void ShowBattleButton(std::function<void()> onPressed);
  void SendMessage();
  void LowerKeyboard();
  void OnMessagePressed();
  // Opens or closes the emote panel, the chat moving above it and back.
  void OnEmotePressed();
  void OnBattlePressed() {}
  void OnDeselectInputField();
  void OnInputFieldComplete() { SendMessage(); }

  engine::InputField* HiddenInputField() const { return _hiddenInputField.Get(); }
  const std::string& Text() const;
  const std::string& StatusText() const { return _status->text; }
  bool MessageButtonShown() const;
  bool EmoteButtonShown() const;
  bool BattleButtonShown() const;
  EmotesSelectPanel* EmotesPanel() const { return _emotesSelectPanel.Get(); }

 private:
  engine::Routine RaiseRoutine();
  engine::Ref<engine::InputField> _hiddenInputField;
  engine::Ref<engine::Button> _messageButton, _emotesButton, _battleButton;
  engine::Ref<EmotesSelectPanel> _emotesSelectPanel;
  engine::Ref<engine::Text> _status;
  engine::Ref<ChatScroller> _chatScroller;
  std::function<void()> _onMessagePressed, _onMessageSend, _onEmotesPressed, _onBattlePressed;
  std::string _channelID;
  bool _keyboardRaised = false;
};

}  // namespace Quenzo
