#include "level/objects/bricks/Chest.h"

#include "combat/BounceRule.h"

namespace Quenzo {

void Chest::GetBounceData(BounceData& record, Projectile& /*projectile*/, engine::Vector3 /*hitPosition*/,
                          engine::Vector3 hitDirection, engine::Vector3 normal, bool /*isAimingTrigger*/) {
  record.MadeBounce = true;
  record.BounceDirection = BounceRule::ReflectOffHorizontal(hitDirection.Normalized(), normal);
}

}  // namespace Quenzo
