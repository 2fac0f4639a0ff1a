#pragma once
#include "level/objects/Brick.h"

namespace Quenzo {

// A treasure brick; it reflects balls like a wall, also once broken.
class Chest : public Brick {
 public:
  bool LetsBallPassWhenBroken() const override { return false; }
  void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                     engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) override;
};

}  // namespace Quenzo
