#pragma once
#include <memory>

#include "combat/CustomProjectile.h"

namespace Quenzo {

class AreaStateEffectorOnBounceCustomProjectilesConfig;

// A ball that leaves an area of its status state where it hits, on its first few hits of
// each flight.
class FungoCustomProjectile : public CustomProjectile {
 public:
  void Init(Quenzo::Projectile& projectile) override;
  void HitHittable(Hittable& hittable, engine::Vector3 direction) override;
  void ProjectileFired() override;

  int CurrentBounceIndex() const { return _currentBounceIndex; }

 private:
  int _currentBounceIndex = 0;
  std::shared_ptr<AreaStateEffectorOnBounceCustomProjectilesConfig> _customProjectileConfig;
};

}  // namespace Quenzo
