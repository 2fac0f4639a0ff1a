#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

// A screen, panel or popup under the UI canvas: one instance per class lives for the whole
// game and is shown and hidden in place. Creation and destruction steps are the engine's
// Awake and OnDestroy.
class ViewModel : public engine::Component {
 public:
  // Activates the screen's object.
  virtual void Show();
  // Deactivates the screen's object.
  virtual void Hide();
};

}  // namespace Quenzo
