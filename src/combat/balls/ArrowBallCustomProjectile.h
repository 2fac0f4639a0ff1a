#pragma once
#include <memory>

#include "combat/CustomProjectile.h"

namespace Quenzo {

class ArrowBallCustomProjectilesConfig;

// The arrow-volley's arrow: a temporary ball that ends at the first living brick or enemy
// it hits, after the hit's damage, or when it crosses back or the volley ends.
class ArrowBallCustomProjectile : public CustomProjectile {
 public:
  void Init(Quenzo::Projectile& projectile) override;
  void CrossedBackOverLine() override;
  void HitHittable(Hittable& hittable, engine::Vector3 direction) override;
  void ReturnedToPlayer() override;
  void BallsReturned() override;
  void DespawnSpawnedProjectile() override;
  void OnDisable() override;

  void InitAsClone(std::shared_ptr<ArrowBallCustomProjectilesConfig> projectileConfig);
  // Fires the arrow with no ball in front.
  void FireInDirection(engine::Vector3 direction);

  bool IsMultipliedClone() const { return _isMultipliedClone; }
  Hittable* HittableStuckIn() const { return _hittableStuckIn.Get(); }
  float TimeOfHitHittable() const { return _timeOfHitHittable; }

 private:
  bool _isMultipliedClone = false;
  engine::Ref<Hittable> _hittableStuckIn;
  float _timeOfHitHittable = 0;
  std::shared_ptr<ArrowBallCustomProjectilesConfig> _customProjectileConfig;
};

}  // namespace Quenzo
