#pragma once
#include <memory>

#include "combat/Projectile.h"

namespace Quenzo {

class TravelThroughHittableProjectileConfig;

// The piercing ball: it passes straight through its set number of bricks and enemies (or
// through all of them), then bounces as any ball. It is armed again when it turns
// collectable and counts again from the backpack.
class TravelThroughProjectile : public Projectile {
 public:
  bool IsTravellingThrough() const { return _isTravellingThrough; }
  int NumberOfTimesTravelledThrough() const { return _numberOfTimesTravelledThrough; }

  void OnEnable() override;
  void SetAddedToBackPack() override;
  void MakeDynamicCollectable() override;
  engine::Vector3 HandleCollision(engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                                  engine::Vector3 direction) override;

 private:
  bool _isTravellingThrough = true;
  int _numberOfTimesTravelledThrough = 0;
  std::shared_ptr<TravelThroughHittableProjectileConfig> _customProjectileConfig;
};

}  // namespace Quenzo
