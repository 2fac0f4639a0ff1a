#pragma once
#include <memory>

#include "combat/CustomProjectile.h"

namespace Quenzo {

class TravelThroughHittableProjectileConfig;

// A ball that slows down a little at each contact and, past its limit of contacts, stops
// and comes back.
class BulletCustomProjectile : public CustomProjectile {
 public:
  void Init(Quenzo::Projectile& projectile) override;
  void Collided() override;

  int HitCount() const { return _hitCount; }

 private:
  // Contacts closer together than this count once.
  static constexpr float cContactMergeTime = 0.025f;

  int _hitCount = 0;
  float _timeOfLastHit = 0;
  std::shared_ptr<TravelThroughHittableProjectileConfig> _customProjectileConfig;
};

}  // namespace Quenzo
