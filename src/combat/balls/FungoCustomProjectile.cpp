/*
 * Spawns a pooled status area at the ball's position on each of its first hits in a flight, with
 * the damage worked out from the character at that moment.
 */
#include "combat/balls/FungoCustomProjectile.h"

#include "combat/AreaStateEffector.h"
#include "combat/Projectile.h"
#include "combat/balls/BallKindSupport.h"
#include "config/CustomProjectileConfigs.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"

namespace Quenzo {

void FungoCustomProjectile::Init(Quenzo::Projectile& projectile) {
  CustomProjectile::Init(projectile);
  _customProjectileConfig =
      std::dynamic_pointer_cast<AreaStateEffectorOnBounceCustomProjectilesConfig>(projectile.ProjectilesConfigShared());
}

void FungoCustomProjectile::ProjectileFired() { _currentBounceIndex = 0; }

void FungoCustomProjectile::HitHittable(Hittable& /*hittable*/, engine::Vector3 /*direction*/) {
  auto* ball = Projectile();
  const auto* config = _customProjectileConfig.get();
  if (!ball || !config || _currentBounceIndex >= config->NumberOfBouncesToCreateAreaStateEffector) return;
  // Counted before the spawn, so a hit whose area cannot be created still uses up one of the
  // flight's areas.
  ++_currentBounceIndex;
  auto& pool = engine::ObjectPool::Instance();
  auto* go =
      pool.Spawn(config->AreaStateEffectorPrefab.name, ball->transform().position(), engine::Quaternion::identity);
  auto* area = go ? go->GetComponent<AreaStateEffector>() : nullptr;
  if (!area) {
    if (go) pool.Despawn(go);
    return;
  }
  const DamageableStateParams given = config->CustomDamageableStateParams.value_or(DamageableStateParams{});
  DamageableStateParams params = given;
  // The configured DPS serves as a multiplier for the character's damage, and the result takes its
  // place in the copy; the config itself is left unchanged. With no custom params, the defaults of
  // DamageableStateParams are used.
  params.DPS = BallKindSupport::CharacterDamage(config->CustomDamagetype, given.DPS).first;
  area->ActivateAreaDamage(params, config->AreaStateDuration, config->AreaStateRadius, true, 0);
}

}  // namespace Quenzo
