#pragma once
#include "level/objects/bricks/RandomizerBrick.h"

namespace Quenzo {

// A randomizer that breaks at the next roll once it has sent back a ball.
class RandomizerBrickOneTime : public RandomizerBrick {
 public:
  RandomizerBrickOneTime() { _colour = {0.95f, 0.5f, 0.15f, 1}; }
  bool Activated() const { return _activated; }

  void Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) override;
  void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                     engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) override;
  void RollBrick(int rollCount) override;

 private:
  bool _activated = false;
};

}  // namespace Quenzo
