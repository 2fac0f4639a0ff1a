#pragma once
#include <memory>
#include <string>

#include "combat/CustomProjectile.h"

namespace Quenzo {

class DynamicExplosiveCustomProjectilesConfig;

// A bottle of fire: knocked up by a hit, it bursts into a burning puddle where it comes
// down on a brick or an enemy, or comes home when it has met nothing for 3 s.
class MolotovCustomProjectile : public CustomProjectile {
 public:
  static constexpr float cArmDelay = 0.15f;       // after a hit, before it can burst
  static constexpr float cTimeToComeHome = 3.0f;  // after a hit, with nothing met

  // ---------------------------------------------------------------- set on the object template
  std::string _molotovFireEffectPrefab;
  std::string _areaStateEffectorPrefab;
  std::string _molotovFracturePrefab;

  void Init(Quenzo::Projectile& projectile) override;
  void HitHittable(Hittable& hittable, engine::Vector3 direction) override;
  void ProjectileFired() override;
  void ReturnedToPlayer() override;
  void FinishedAddToBackPack() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void Explode();
  void ReturnMolotovToPlayer();

  bool IsActive() const { return _isActive; }

 private:
  engine::Routine ArmRoutine();

  bool _isActive = false;
  float _timeOfHitHittable = 0;
  std::shared_ptr<DynamicExplosiveCustomProjectilesConfig> _customProjectileConfig;
};

}  // namespace Quenzo
