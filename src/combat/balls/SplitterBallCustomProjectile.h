#pragma once
#include <memory>

#include "combat/CustomProjectile.h"

namespace Quenzo {

class SplitterBallCustomProjectilesConfig;

// A ball that, after a number of bounces off bricks and enemies, splits into a fan of
// smaller temporary balls and goes home itself.
class SplitterBallCustomProjectile : public CustomProjectile {
 public:
  void Init(Quenzo::Projectile& projectile) override;
  void MadeHit() override;
  void CrossedBackOverLine() override;
  void ReturnedToPlayer() override;
  void BouncedOffHittable(Hittable& hittable, engine::Vector3 bounceDirection) override;
  void FinishedAddToBackPack() override;
  void DespawnSpawnedProjectile() override;
  void OnDisable() override;

  void InitialiseAsSplitProjectile(Quenzo::Projectile& projectile,
                                   std::shared_ptr<SplitterBallCustomProjectilesConfig> splitterBallProjectileConfig,
                                   int timesSplit);
  void SplitAndSpawnBalls(int numberToSpawn, engine::Vector3 direction);
  void ReturnSplitBallToPlayer();
  // Degrees from the bounce direction: `maxStep` directions spread evenly over the arc,
  // centred on it.
  static float GetLaunchAngle(float maxArcSize, int index, int maxStep);

  bool IsSplitProjectile() const { return _isSplitProjectile; }
  int TimesSplit() const { return _timesSplit; }

 private:
  void ResetCounters();

  bool _isSplitProjectile = false;
  int _timesSplit = 0;
  int _bounceCount = 0;
  int _madeHitCount = 0;
  std::shared_ptr<SplitterBallCustomProjectilesConfig> _customProjectileConfig;
};

}  // namespace Quenzo
