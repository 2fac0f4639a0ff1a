#pragma once
#include <memory>
#include <string>

#include "combat/CustomProjectile.h"

namespace Quenzo {

class ShardAttackCustomProjectilesConfig;

// A ball that, at its set number of brick hits in a flight, shatters into shards that dive
// at bricks and enemies nobody is aiming at yet.
class CrystalBallCustomProjectile : public CustomProjectile {
 public:
  // ---------------------------------------------------------------- set on the object template
  std::string _smashParticlePrefab;

  void Init(Quenzo::Projectile& projectile) override;
  void HitHittable(Hittable& hittable, engine::Vector3 direction) override;
  void ProjectileFired() override;

  float DamagePerShardNewMetaMode() const { return GetShardDamageNewMetaMode(); }
  float GetShardDamageNewMetaMode() const;
  void ShatterAndLaunchCrystals();

  int CurrentBounces() const { return _currentBounces; }

 private:
  int _currentBounces = 0;
  std::shared_ptr<ShardAttackCustomProjectilesConfig> _customProjectilesConfig;
};

}  // namespace Quenzo
