/*
 * Turns the pointer into steering and into a per-step velocity. The stick handler measures the
 * finger against a movable base each frame, scales the offset to at most unit length and passes it
 * to the player service. The velocity handler keeps the last pointer position and reports the
 * difference while the button is held.
 */
#include "shell/input/XYInputHandler.h"

#include "combat/PlayerController.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/input/Input.h"
#include "foundation/Service.h"

namespace Quenzo {

void XYInputHandler::Start() {
  if (auto* game = ConfigFinder::Game()) _sensitivity = game->InputSenstivity;
  _basePosition = {0, 0};
}

engine::Vector2 XYInputHandler::NormalizedTouchPosition() const {
  const engine::Vector2 p = GetTouchPositionViewport();
  return {p.x * _sensitivity, p.y * _sensitivity};
}

void XYInputHandler::Update() {
  engine::Vector2 p = NormalizedTouchPosition();
  if (TouchStart()) {
    _basePosition = _lastPosition = p;
    // Decided once per press, so a finger that later slides off the widget still steers nothing.
    _pressOnWidget = PointerOverWidget();
  }
  if (IsTouching() && !_pressOnWidget) {
    const engine::Vector2 fromBase = p - _basePosition;
    // With the base at 0 and the finger at 300, the base moves to 100; pulling back to 200 then
    // gives half deflection at once.
    if (fromBase.Magnitude() > cStickRadius) _basePosition = p - fromBase.Normalized() * cStickRadius;
    const engine::Vector2 offset = (p - _basePosition) / cStickRadius;
    engine::Vector2 out = offset;
    if (offset.Magnitude() > 1) {
      const engine::Vector2 d = p - _basePosition;
      out = d.Magnitude() < 1e-5f ? engine::Vector2{0, 0} : d.Normalized();
    }
    _horizontal = out.x;
    _vertical = out.y;
  } else {
    _horizontal = _vertical = 0;
  }
  _jump = IsTouchingSecond();
  _lastPosition = p;
  // The stick steers the running hero until the screens bring their own joystick.
  if (auto* players = Service<PlayerController>::Get()) players->SetJoystickDirection({_horizontal, _vertical});
}

void InputVelocityHandler::FixedUpdate() {
  const engine::Vector3 m = engine::Input::mousePosition();
  const engine::Vector2 now(m.x, m.y);
  if (engine::Input::GetMouseButton(0)) {
    _velocity = _delayVelocityUpdate ? engine::Vector2{0, 0} : now - _lastPosition;
    _lastPosition = now;
    _delayVelocityUpdate = false;
  } else {
    _velocity = {0, 0};
    _lastPosition = now;
    _delayVelocityUpdate = true;
  }
}

}  // namespace Quenzo
