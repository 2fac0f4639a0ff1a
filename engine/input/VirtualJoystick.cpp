/*
 * Turns the primary pointer into a stick direction: Update sets the base on a press, follows the
 * pointer while held and resets on release.
 */
#include "engine/input/VirtualJoystick.h"

#include "engine/input/Input.h"

namespace engine {

void VirtualJoystick::Update() {
  Vector3 p3 = Input::mousePosition();
  Vector2 p{p3.x, p3.y};
  if (Input::GetMouseButtonDown(0)) {
    _held = true;
    _basePosition = p;
  }
  if (!_held) return;
  if (!Input::GetMouseButton(0)) {
    _held = false;
    ResetDirection();
    return;
  }
  Vector2 d = p - _basePosition;
  // Keeps the division defined for a zero or negative radius.
  float r = radius > 1e-3f ? radius : 1e-3f;
  Vector2 dir = d / r;
  // At radius 120, a 240-pixel drag has length 2 and is cut to 1.
  if (dir.SqrMagnitude() > 1.0f) dir = dir.Normalized();
  _direction = dir;
  _handlePosition = _basePosition + dir * r;
}

void VirtualJoystick::ResetDirection() {
  _direction = {};
  _handlePosition = _basePosition;
}

void VirtualJoystick::MoveJoystickOutOfView() {
  _held = false;
  _direction = {};
  _basePosition = {cOutOfView, cOutOfView};
  _handlePosition = _basePosition;
}

}  // namespace engine
