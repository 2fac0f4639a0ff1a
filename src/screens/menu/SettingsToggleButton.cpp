/*
 * Keeps a switch's state, colour and caption in step. OnPressed is the path that raises OnToggled;
 * the Show methods let an owner set the state without an event.
 */
#include "screens/menu/SettingsToggleButton.h"

#include "foundation/Service.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/Localization.h"

namespace Quenzo {

void SettingsToggleButton::Apply(const engine::Color& color, const std::string& key) {
  if (_image) _image->color = color;
  if (_text) _text->text = Tr(key);
}

void SettingsToggleButton::OnPressed() {
  _toggled = !_toggled;
  // Listeners run after the flip but before the redraw, which reads _toggled again and so follows
  // a state they set.
  OnToggled.Invoke(_toggled);
  Apply(_toggled ? _on : _off, _toggled ? _onKey : _offKey);
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("GenericWhoosh");
}

void SettingsToggleButton::ShowActive() {
  _toggled = true;
  Apply(_on, _onKey);
}

void SettingsToggleButton::ShowInActive() {
  _toggled = false;
  Apply(_off, _offKey);
}

// An error counts as off, and unlike its two siblings this method plays a sound.
void SettingsToggleButton::ShowError() {
  _toggled = false;
  Apply(_error, _errorKey);
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("GenericError");
}

}  // namespace Quenzo
