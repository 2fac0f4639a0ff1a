#pragma once
// Pressing a widget and typing, through the input layer as the window feeds it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Harness.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"

namespace quenzo_test {

inline void TapOn(engine::Harness& harness, const engine::Component& widget) {
  harness.world().Get<engine::InputSystem>().Tap(widget.GetComponent<engine::RectTransform>()->screenRect().center());
  harness.Step(3);
}

// `text` in one frame; '\b' a backspace, '\n' Return.
inline void TypeText(engine::Harness& harness, const std::string& text) {
  harness.world().Get<engine::InputSystem>().Type(text);
  harness.Step(2);
}

// Ctrl+V.
inline void Paste(engine::Harness& harness) {
  auto& input = harness.world().Get<engine::InputSystem>();
  input.PressKey(engine::KeyCode::LeftControl);
  input.PressKey(engine::KeyCode::V);
  input.ReleaseKey(engine::KeyCode::V);
  input.ReleaseKey(engine::KeyCode::LeftControl);
  harness.Step(5);
}

}  // namespace quenzo_test
