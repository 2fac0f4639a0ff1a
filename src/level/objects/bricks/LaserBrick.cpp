#include "level/objects/bricks/LaserBrick.h"

#include "combat/Projectile.h"
#include "config/ProjectileConfig.h"

namespace Quenzo {

bool LaserBrick::TakeRepeatedContact(Projectile& ball) {
  const ProjectileConfig* config = ball.ProjectilesConfig();
  AddDamage(1, config ? config->DamageType : DamageType::Standard, std::nullopt, false);
  return true;
}

void LaserBrick::GetBounceData(BounceData& record, Projectile& /*projectile*/, engine::Vector3 /*hitPosition*/,
                               engine::Vector3 hitDirection, engine::Vector3 /*normal*/, bool /*isAimingTrigger*/) {
  record.MadeBounce = false;
  record.BounceDirection = hitDirection;
  record.ExplodeBomb = false;
}

}  // namespace Quenzo
