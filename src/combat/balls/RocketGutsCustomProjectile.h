#pragma once
#include <memory>
#include <string>

#include "combat/CustomProjectile.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class RocketGutsCustomProjectilesConfig;

// A ball that now and then, at a hit, launches a few rockets at random targets on the
// board; each lands on a marker and blasts what stands around it.
class RocketGutsCustomProjectile : public CustomProjectile {
 public:
  // The least time between two launches.
  static constexpr float cSecondsBetweenLaunches = 1.5f;
  // The rockets of one launch leave this far apart.
  static constexpr float cSecondsBetweenRockets = 0.1f;

  // ---------------------------------------------------------------- set on the object template
  std::string _crossHeirPrefab;

  void Init(Quenzo::Projectile& projectile) override;
  void HitHittable(Hittable& hittable, engine::Vector3 direction) override;

  void ShootRockets(engine::Vector3 spawnPos);

  // How many rockets are still in the air or waiting to leave.
  int RocketsUnderway() const { return _rocketsUnderway; }
  float NewMetaDamage() const { return _newMetaDamage; }
  float NewMetaRadius() const { return _newMetaRadius; }

 private:
  engine::Routine ShootRocketsRoutine(engine::Vector3 spawnPos);
  void LaunchRocket(engine::Vector3 spawnPos);

  std::shared_ptr<RocketGutsCustomProjectilesConfig> _customProjectileConfig;
  // So the first hit of a battle may launch.
  float _timeOfLastActivated = -cSecondsBetweenLaunches;
  float _newMetaDamage = 1;
  float _newMetaRadius = 1;
  int _rocketsUnderway = 0;
};

}  // namespace Quenzo
