#pragma once
#include "level/objects/Brick.h"

namespace Quenzo {

// A brick that points the way: straight ahead or diagonally.
class DirectionBrick : public Brick {
 public:
  enum class DirectionType { Straight = 0, Angled = 1 };
  DirectionType _directionType = DirectionType::Straight;

  // Forward (straight) or forward + right (angled), normalised.
  engine::Vector3 DirectionNormalized() const;
};

}  // namespace Quenzo
