#include "level/objects/bricks/DirectionBrick.h"

#include "engine/core/Transform.h"

namespace Quenzo {

engine::Vector3 DirectionBrick::DirectionNormalized() const {
  engine::Vector3 d = transform().forward();
  if (_directionType == DirectionType::Angled) d += transform().right();
  return d.Normalized();
}

}  // namespace Quenzo
