/*
 * Answers touch questions straight from the engine's input and keeps no state of its own. Start
 * and position prefer the first touch and turn to the mouse when there is none.
 */
#include "combat/InputHandler.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace Quenzo {

bool InputHandler::IsTouching() { return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0); }

bool InputHandler::IsTouchingSecond() {
  return engine::Input::touchCount() >= 2 || engine::Input::GetKeyDown(engine::KeyCode::Space);
}

bool InputHandler::TouchStart() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
  return engine::Input::GetMouseButtonDown(0);
}

engine::Vector2 InputHandler::GetTouchPosition() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  // On the release frame the button is no longer held, so the button-up test keeps the final
  // position readable.
  if (engine::Input::GetMouseButton(0) || engine::Input::GetMouseButtonUp(0)) {
    const engine::Vector3 p = engine::Input::mousePosition();
    return {p.x, p.y};
  }
  return {0, 0};
}

engine::Vector2 InputHandler::GetTouchPositionViewport() {
  // At least 1, so a screen without width cannot cause a division by zero.
  const float width = static_cast<float>(std::max(1, engine::Screen::width()));
  const engine::Vector2 p = GetTouchPosition();
  return {p.x / width, p.y / width};
}

bool InputHandler::PointerOverWidget() {
  auto* ui = engine::World::Current().Find<engine::UiSystem>();
  if (!ui) return false;
  const engine::Vector3 p = engine::Input::mousePosition();
  return ui->Raycast({p.x, p.y}) != nullptr;
}

}  // namespace Quenzo
