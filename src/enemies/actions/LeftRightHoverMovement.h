#pragma once
#include "enemies/actions/FlyingGlide.h"

namespace Quenzo {

// Flies an enemy sideways along a line two cells inside the far edge of the playing area,
// at least one cell inside its sides, keeping to the height of whatever lies below it.
class LeftRightHoverMovement : public FlyingGlide {
 protected:
  engine::Vector3 Destination(const LevelSection& section) override;
  float FollowHeight(const Enemy& enemy) const override;
  void ChaseStep(Enemy& enemy) override;
};

}  // namespace Quenzo
