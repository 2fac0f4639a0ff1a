#include "combat/balls/TravelThroughProjectile.h"

#include <limits>

#include "config/CustomProjectileConfigs.h"

namespace Quenzo {

namespace {
constexpr float cNoHit = -std::numeric_limits<float>::infinity();
}  // namespace

void TravelThroughProjectile::OnEnable() {
  Projectile::OnEnable();
  _customProjectileConfig = std::dynamic_pointer_cast<TravelThroughHittableProjectileConfig>(ProjectilesConfigShared());
  PlayIdleAnimation();
}

void TravelThroughProjectile::MakeDynamicCollectable() {
  _isTravellingThrough = true;
  Projectile::MakeDynamicCollectable();
}

void TravelThroughProjectile::SetAddedToBackPack() {
  _numberOfTimesTravelledThrough = 0;
  Projectile::SetAddedToBackPack();
  PlayIdleAnimation();
}

engine::Vector3 TravelThroughProjectile::HandleCollision(engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                                                         engine::Vector3 direction) {
  // The pool hands the ball out before its skill gives it a configuration.
  if (!_customProjectileConfig || _customProjectileConfig != ProjectilesConfigShared())
    _customProjectileConfig =
        std::dynamic_pointer_cast<TravelThroughHittableProjectileConfig>(ProjectilesConfigShared());
  const auto* config = _customProjectileConfig.get();
  if (_isTravellingThrough && config && !config->TravelThroughAllBricks &&
      _numberOfTimesTravelledThrough >= config->NumberOfHittablesToTravelThrough &&
      TimeSinceLastDamageableHit() >= 0.02f)
    _isTravellingThrough = false;
  // Whether this very contact hit a brick or enemy: a wall met in the same frame as a
  // pierced brick is not passed through.
  const float lastHit = _timeOfLastDamageableHit;
  _timeOfLastDamageableHit = cNoHit;
  const engine::Vector3 bounced = Projectile::HandleCollision(rayDirection, hit, direction);
  const bool hitOne = _timeOfLastDamageableHit != cNoHit;
  if (!hitOne) _timeOfLastDamageableHit = lastHit;
  if (_isTravellingThrough && hitOne) {
    ++_numberOfTimesTravelledThrough;
    return rayDirection;
  }
  return bounced;
}

}  // namespace Quenzo
