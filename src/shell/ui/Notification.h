#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

// Base of the toasts: slides in from above its resting place.
class Notification : public engine::Component {
 public:
  // Activates it at anchored (0, distance) and moves it to (0, -distance) over 0.5 s.
  void Show(float distance);
  // Moves it up to anchored (0, 70) over 0.5 s, then deactivates it.
  void Hide();
};

}  // namespace Quenzo
