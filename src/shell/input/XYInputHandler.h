#pragma once
#include "combat/InputHandler.h"
#include "engine/core/Math.h"

namespace Quenzo {

// A virtual analogue stick under the first touch: its base stays where the finger came
// down, dragged along so it is never more than 200 stick units behind it. Stick units are
// screen pixels divided by the screen width, times the configured input sensitivity.
class XYInputHandler : public InputHandler {
 public:
  static constexpr float cStickRadius = 200;

  void Start() override;
  void Update() override;

  float Horizontal() const { return _horizontal; }
  float Vertical() const { return _vertical; }
  bool Jump() const { return _jump; }
  engine::Vector2 BasePosition() const { return _basePosition; }
  engine::Vector2 LastPosition() const { return _lastPosition; }
  engine::Vector2 NormalizedTouchPosition() const;

 private:
  float _horizontal = 0, _vertical = 0;
  bool _jump = false;
  // The press began on a widget: it steers nothing.
  bool _pressOnWidget = false;
  engine::Vector2 _basePosition, _lastPosition;
  float _sensitivity = 500;
};

// The pointer's movement in pixels per physics step; the first step of a press reports
// none.
class InputVelocityHandler : public InputHandler {
 public:
  void FixedUpdate() override;
  engine::Vector2 Velocity() const { return _velocity; }

 private:
  engine::Vector2 _velocity;
  engine::Vector2 _lastPosition;
  bool _delayVelocityUpdate = false;
};

}  // namespace Quenzo
