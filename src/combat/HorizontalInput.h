#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

// Turns where the finger (or the pointer) is pressed across the screen into a side value
// from -1 at the left to 1 at the right, steeper on wider screens.
class HorizontalInput : public engine::Component {
 public:
  float Side() const { return _side; }
  float SideSensitivity() const { return _sideSensitivity; }
  // Writing either changes nothing.
  void SetSide(float /*side*/) {}
  void SetSideSensitivity(float /*sensitivity*/) {}

  void Update() override;

  // The side value for a press at `x` on a screen of that size.
  static float SideFor(float x, float screenWidth, float screenHeight, float sensitivity);

 private:
  float _side = 0;
  float _sideSensitivity = 1.5f;
};

}  // namespace Quenzo
