#pragma once
#include "enemies/actions/FlyingGlide.h"

namespace Quenzo {

// Flies the bat to a random cell of the far half of the playing area, keeping to the height
// of whatever lies below it.
class BatMovement : public FlyingGlide {
 protected:
  engine::Vector3 Destination(const LevelSection& section) override;
  float FollowHeight(const Enemy& enemy) const override;
  void ChaseStep(Enemy& enemy) override;
};

}  // namespace Quenzo
