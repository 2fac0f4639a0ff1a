#pragma once
#include <optional>

#include "engine/core/Math.h"

namespace Quenzo {

// The colours of bricks by how much health they have, as the level's look gives them. The
// shell registers one as `Service<BrickPalette>`; without one (or when it has no colour)
// bricks keep the game's own gradient.
class BrickPalette {
 public:
  virtual ~BrickPalette() = default;
  // `fraction`: the brick's health over the strongest health the quest makes, 0 to 1.
  virtual std::optional<engine::Color> BrickColorForHealth(float fraction) const = 0;
};

}  // namespace Quenzo
