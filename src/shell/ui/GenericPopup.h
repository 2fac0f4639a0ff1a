#pragma once
#include <functional>
#include <string>

#include "shell/ui/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quenzo {

// The one shared message box: header, body and up to three buttons. Callers fill it in the
// order Reset, SetText, the button calls, then Show.
class GenericPopup : public Popup {
 public:
  using Callback = std::function<void()>;

  // Set on the object template.
  engine::Ref<engine::Text> _textHeader;
  engine::Ref<engine::Text> _textBody;
  engine::Ref<engine::Button> _closeButton;
  engine::Ref<engine::Button> _buttonOK;  // its label is a text among its children
  engine::Ref<engine::Button> _buttonCancel;

  // Hides the content and binds the three buttons to their press handlers.
  void Awake() override;

  void Show(PopupLevel = {}) override;

  void Reset();
  // Also hides the OK and cancel buttons; the close button keeps its state.
  void SetText(const std::string& headerText, const std::string& bodyText);
  // Closes a showing popup first, so that the next Show plays the entrance again.
  void ShowCloseButton(Callback callback);
  void ShowOKButton(const std::string& text, Callback callback);
  void ShowCancelButton(Callback callback);

  // Each runs its callback first, then plays its sound and hides the popup.
  void OnClosePressed();
  void OnCancelPressed();
  void OnOKPressed();

 private:
  Callback _closeCallback;
  Callback _okCallback;
};

}  // namespace Quenzo
