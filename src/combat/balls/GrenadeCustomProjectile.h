#pragma once
#include <memory>
#include <string>

#include "combat/CustomProjectile.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class DynamicExplosiveCustomProjectilesConfig;

// A ball knocked up into the air by its first hit of a flight; where it lands it explodes
// a few seconds later and comes home.
class GrenadeCustomProjectile : public CustomProjectile {
 public:
  // ---------------------------------------------------------------- set on the object template
  float _timeToExplode = 3;  // seconds from the hit
  std::string _explodeParticlesPrefab;

  void Init(Quenzo::Projectile& projectile) override;
  void HitHittable(Hittable& hittable, engine::Vector3 direction) override;
  void ProjectileFired() override;
  void ReturnedToPlayer() override;
  void FinishedAddToBackPack() override;

  void ActivateGrenade();
  void ExplodeGrenade();

  bool IsActivated() const { return _isActivated; }
  bool IsCounting() const { return _explodeGrenadeRoutine.IsRunning(); }

 private:
  engine::Routine ExplodeGrenadeRoutine();

  engine::RoutineHandle _explodeGrenadeRoutine;
  bool _isActivated = false;
  std::shared_ptr<DynamicExplosiveCustomProjectilesConfig> _dynamicProjectileConfig;
};

}  // namespace Quenzo
