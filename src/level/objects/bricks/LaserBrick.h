#pragma once
#include "level/objects/Brick.h"

namespace Quenzo {

// A brick that fires a laser when hit twice in a row by the same ball; balls pass it.
class LaserBrick : public Brick {
 public:
  bool SkippedAsNearestTarget() const override { return true; }
  // A ball that hits it again right after its last hit only charges it by 1.
  bool TakeRepeatedContact(Projectile& ball) override;
  void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                     engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) override;
};

}  // namespace Quenzo
