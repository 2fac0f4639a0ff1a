/*
 * Stores the side for the current press, and keeps the last one when nothing is pressed.
 */
#include "combat/HorizontalInput.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace Quenzo {

float HorizontalInput::SideFor(float x, float screenWidth, float screenHeight, float sensitivity) {
  if (screenWidth <= 0 || screenHeight <= 0) return 0;
  const float side = x / screenWidth * 2 - 1;
  // An aspect of 0.5 gives a factor of 1: at sensitivity 1.5, a press at 75% of the width yields
  // 0.75.
  return std::clamp(side * sensitivity * ((screenWidth / screenHeight - 0.5f) * 2 + 1), -1.0f, 1.0f);
}

void HorizontalInput::Update() {
  // The first touch counts as the primary button.
  if (!engine::Input::GetMouseButton(0)) return;
  _side = SideFor(engine::Input::mousePosition().x, static_cast<float>(engine::Screen::width()),
                  static_cast<float>(engine::Screen::height()), _sideSensitivity);
}

}  // namespace Quenzo
