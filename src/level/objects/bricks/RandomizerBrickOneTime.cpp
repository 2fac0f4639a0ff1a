/*
 * Raises a flag at the first real throw and spends it at the next roll, where the brick breaks
 * instead of moving.
 */
#include "level/objects/bricks/RandomizerBrickOneTime.h"

namespace Quenzo {

void RandomizerBrickOneTime::Init(const BrickData& brickData, Quenzo::LevelSection* levelSection) {
  RandomizerBrick::Init(brickData, levelSection);
  _activated = false;
}

void RandomizerBrickOneTime::GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                                           engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) {
  RandomizerBrick::GetBounceData(record, projectile, hitPosition, hitDirection, normal, isAimingTrigger);
  // The aiming preview leaves MadeBounce false and so raises nothing. A mega bomb's throw reaches
  // this override through the virtual call and does.
  if (record.MadeBounce) _activated = true;
}

void RandomizerBrickOneTime::RollBrick(int rollCount) {
  if (_activated) {
    DeActivateBrick();
    return;
  }
  RandomizerBrick::RollBrick(rollCount);
}

}  // namespace Quenzo
