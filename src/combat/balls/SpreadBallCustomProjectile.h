#pragma once
#include <memory>

#include "combat/CustomProjectile.h"
#include "engine/core/Event.h"

namespace Quenzo {

class GameFlow;
class SplitterBallCustomProjectilesConfig;

// A ball that, when fired, sends a fan of temporary copies of itself out beside it. The
// copies leave play after a few hits, when the section is won, or by the clone rules.
class SpreadBallCustomProjectile : public CustomProjectile {
 public:
  void Init(Quenzo::Projectile& projectile) override;
  void MadeHit() override;
  void ProjectileFired() override;
  void OnDisable() override;

  void InitialiseAsSplitProjectile();
  void SplitAndSpawnBalls(int numberToSpawn, engine::Vector3 direction);
  // Degrees from the fired ball's heading: −a, +a, −2a, +2a, … (the ball itself keeps the
  // centre).
  static float GetLaunchAngle(float angleToAdd, int index);
  // A copy goes back to the pool; anything else, or a copy already gone, stays.
  void Despawn();

  bool IsClonedProjectile() const { return _isClonedProjectile; }

 private:
  bool _isClonedProjectile = false;
  int _madeHitCount = 0;
  std::shared_ptr<SplitterBallCustomProjectilesConfig> _customProjectileConfig;
  engine::Ref<GameFlow> _gameController;
  engine::Connection _sectionComplete;
};

}  // namespace Quenzo
