#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

// A world-space text (a brick's health label). It holds what to show; drawing it belongs
// to the renderer of the window.
class WorldText : public engine::Component {
 public:
  std::string text;
  engine::Color color{1, 1, 1, 1};
};

}  // namespace Quenzo
