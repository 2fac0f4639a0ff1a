#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

// The few touch questions the player's controls ask, answered from the engine's input (the
// first touch, or the mouse standing in for it).
class InputHandler : public engine::Component {
 public:
  static bool IsTouching();
  static bool IsDragging() { return IsTouching(); }
  // A second finger is down (or the space key went down this frame).
  static bool IsTouchingSecond();
  // The first touch began this frame.
  static bool TouchStart();
  // Pixels from the bottom-left corner; (0, 0) without a touch.
  static engine::Vector2 GetTouchPosition();
  // The touch position divided by the screen width, both coordinates.
  static engine::Vector2 GetTouchPositionViewport();
  // A widget that takes touches (a button, a popup's backdrop) lies under the pointer: a
  // press that begins there is the widget's, never the board's.
  static bool PointerOverWidget();
};

}  // namespace Quenzo
