#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Quenzo {

// One on/off switch of the settings: a press flips it and raises `OnToggled`.
class SettingsToggleButton : public engine::Component {
 public:
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Text> _text;
  engine::Ref<engine::Image> _image;
  engine::Color _on{0.2f, 0.65f, 0.3f, 1}, _off{0.45f, 0.45f, 0.5f, 1}, _error{0.75f, 0.2f, 0.2f, 1};
  std::string _onKey = "on", _offKey = "off", _errorKey = "error";

  engine::Event<bool> OnToggled;

  void OnPressed();
  // Set the look and state without raising the event and without sound.
  void ShowActive();
  void ShowInActive();
  void ShowError();
  bool Toggled() const { return _toggled; }

 private:
  void Apply(const engine::Color& color, const std::string& key);
  bool _toggled = false;
};

}  // namespace Quenzo
