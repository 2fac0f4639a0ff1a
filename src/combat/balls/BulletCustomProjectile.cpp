/*
 * Counts a ball's contacts, slowing it at each one, and calls it home at the first contact after
 * the limit.
 */
#include "combat/balls/BulletCustomProjectile.h"

#include "combat/Projectile.h"
#include "config/CustomProjectileConfigs.h"
#include "engine/core/Time.h"

namespace Quenzo {

void BulletCustomProjectile::Init(Quenzo::Projectile& projectile) {
  CustomProjectile::Init(projectile);
  _customProjectileConfig =
      std::dynamic_pointer_cast<TravelThroughHittableProjectileConfig>(projectile.ProjectilesConfigShared());
}

void BulletCustomProjectile::Collided() {
  auto* ball = Projectile();
  const auto* config = _customProjectileConfig.get();
  if (!ball || !config) return;
  const int limit = config->MaxNumberOfBouncesBeforeStopping;
  if (_hitCount < limit) {
    const float now = engine::Time::time();
    if (now - _timeOfLastHit > cContactMergeTime) {
      _timeOfLastHit = now;
      ++_hitCount;
      // The slowdown is shared equally between the counted contacts: with a limit of 4 and a
      // MinimumSpeed of 0.2, each passes -0.2, or -0.8 in all. The limit cannot be 0 in this
      // branch.
      ball->ChangeSpeedMultiplier(-(1 - config->MinimumSpeed) / static_cast<float>(limit));
    }
    return;
  }
  ball->MakeDynamicCollectable();
  ball->ReturnToPlayer();
  _hitCount = 0;
}

}  // namespace Quenzo
