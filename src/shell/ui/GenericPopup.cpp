/*
 * Fills one reusable popup and routes its three buttons to two stored callbacks. Reset and SetText
 * switch buttons off, the button calls switch them on and store what to run, and a press runs the
 * callback, plays a sound and hides the popup. Widgets that are not set are skipped, so a template
 * may leave some out.
 */
#include "shell/ui/GenericPopup.h"

#include <utility>

#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Quenzo {

namespace {
void SetButtonShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// Copied out first: the callback may refill the popup and replace itself.
void Run(const GenericPopup::Callback& callback) {
  if (!callback) return;
  GenericPopup::Callback run = callback;
  run();
}
}  // namespace

void GenericPopup::Awake() {
  if (_holder) _holder->SetActive(false);
  if (_closeButton) _closeButton->onClick.Subscribe(*this, [this] { OnClosePressed(); });
  if (_buttonOK) _buttonOK->onClick.Subscribe(*this, [this] { OnOKPressed(); });
  if (_buttonCancel) _buttonCancel->onClick.Subscribe(*this, [this] { OnCancelPressed(); });
}

void GenericPopup::Show(PopupLevel level) { Popup::Show(level); }

// Clears both callbacks, so one left from an earlier message cannot run for the next.
void GenericPopup::Reset() {
  SetLabel(_textHeader, "None");
  SetLabel(_textBody, "None");
  SetButtonShown(_buttonCancel, false);
  SetButtonShown(_buttonOK, false);
  SetButtonShown(_closeButton, false);
  _closeCallback = nullptr;
  _okCallback = nullptr;
}

void GenericPopup::SetText(const std::string& headerText, const std::string& bodyText) {
  SetLabel(_textHeader, headerText);
  SetLabel(_textBody, bodyText);
  // The buttons go off here, so OK and cancel must be asked for after the text; their stored
  // callbacks are not cleared.
  SetButtonShown(_buttonOK, false);
  SetButtonShown(_buttonCancel, false);
}

void GenericPopup::ShowCloseButton(Callback callback) {
  SetButtonShown(_closeButton, true);
  _closeCallback = std::move(callback);
  // This hides the popup, so a call made after Show would take the message away again.
  Hide();
}

void GenericPopup::ShowOKButton(const std::string& text, Callback callback) {
  if (_buttonOK)
    if (auto* label = _buttonOK->GetComponentInChildren<engine::Text>(true)) label->text = text;
  SetButtonShown(_buttonOK, true);
  _okCallback = std::move(callback);
}

void GenericPopup::ShowCancelButton(Callback callback) {
  SetButtonShown(_buttonCancel, true);
  // Cancel and close share this slot: whichever of the two is set up last decides what both
  // buttons run.
  _closeCallback = std::move(callback);
}

void GenericPopup::OnClosePressed() {
  Run(_closeCallback);
  engine::SoundManager::PlaySound("GenericClose", 1.0f);
  Hide();
}

void GenericPopup::OnCancelPressed() {
  Run(_closeCallback);
  engine::SoundManager::PlaySound("GenericCancel", 1.0f);
  Hide();
}

void GenericPopup::OnOKPressed() {
  Run(_okCallback);
  engine::SoundManager::PlaySound("GenericOK", 1.0f);
  Hide();
}

}  // namespace Quenzo
