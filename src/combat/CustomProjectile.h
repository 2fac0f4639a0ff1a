#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

class Enemy;
class GameConfig;
class Hittable;
class Projectile;

// Base of the ball kinds: a component beside the ball that the ball calls at fixed moments
// of its life. The base does nothing at any of them.
class CustomProjectile : public engine::Component {
 public:
  Quenzo::Projectile* Projectile() const { return _projectile.Get(); }

  // The ball got a configuration or was initialised.
  virtual void Init(Quenzo::Projectile& projectile);
  // The end of every counted contact.
  virtual void Collided() {}
  // A wall contact, or a hit on a living brick or enemy.
  virtual void MadeHit() {}
  virtual void CrossedBackOverLine() {}
  // A hit on a living enemy, before the damage; `direction` is the ball's before the contact.
  virtual void HitEnemy(Enemy& enemy, engine::Vector3 direction) {
    (void)enemy;
    (void)direction;
  }
  // A hit on a living brick or enemy, after the damage.
  virtual void HitHittable(Hittable& hittable, engine::Vector3 direction) {
    (void)hittable;
    (void)direction;
  }
  virtual void ProjectileFired() {}
  // Every call of the ball's ReturnToPlayer, whether or not it goes into the backpack.
  virtual void ReturnedToPlayer() {}
  virtual void BallsReturned() {}
  // Right after HitHittable, with the direction the hittable asked for.
  virtual void BouncedOffHittable(Hittable& hittable, engine::Vector3 bounceDirection) {
    (void)hittable;
    (void)bounceDirection;
  }
  virtual void FinishedAddToBackPack() {}
  virtual void DespawnSpawnedProjectile() {}

 protected:
  engine::Ref<Quenzo::Projectile> _projectile;
};

}  // namespace Quenzo
