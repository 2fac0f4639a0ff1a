#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The on-screen stick: where the primary pointer goes down the stick's base appears, and
// dragging away from it gives a direction of length up to 1 (full at `radius` pixels).
// Letting go resets the direction. The renderer draws it from the base and handle
// positions while it is visible.
class VirtualJoystick : public Component {
 public:
  void Update() override;

  // x right, y up; length 0 to 1.
  Vector2 Direction() const { return _direction; }
  void ResetDirection();
  // Parks the stick off screen until the next press.
  void MoveJoystickOutOfView();

  bool joystickVisible() const { return _joystickVisible; }
  void SetJoystickVisible(bool visible) { _joystickVisible = visible; }

  Vector2 basePosition() const { return _basePosition; }
  Vector2 handlePosition() const { return _handlePosition; }
  bool held() const { return _held; }

  // Pixels of drag for a full-length direction.
  float radius = 120.0f;

  static constexpr float cOutOfView = -100000.0f;

 private:
  Vector2 _direction;
  Vector2 _basePosition{cOutOfView, cOutOfView};
  Vector2 _handlePosition{cOutOfView, cOutOfView};
  bool _held = false;
  bool _joystickVisible = false;
};

}  // namespace engine
