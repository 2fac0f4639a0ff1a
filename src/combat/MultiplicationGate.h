#pragma once
#include <vector>

#include "combat/BallContact.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

class Projectile;

// A gate across the board that clones (amount above 0), lets through (0) or thins out
// (below 0) the balls passing along its forward.
class MultiplicationGate : public engine::Component, public BallContact {
 public:
  int _multiplyAmount = 2;
  float _sizeMultiplierOnceCloned = 1;
  bool _addPhysicsToBallsOnceMultiplied = false;
  float _forceOncePhysicsAdded = 30;

  const std::vector<engine::Ref<Projectile>>& ProjectilesPassed() const { return _projectilesPassed; }

  // A ball along the gate's forward passes through it (the ball's side: Projectile).
  engine::Vector3 TakeBallContact(Projectile& ball, const engine::RaycastHit& hit, engine::Vector3 rayDirection,
                                  engine::Vector3 direction) override;
  // Notes the ball and launches its clones along the gate's fan of directions.
  virtual void HitMultiplicationGate(Projectile& projectileToClone);
  // The first direction of the fan for `direction`.
  virtual engine::Vector3 GetFirstLaunchDirection(engine::Vector3 direction) const;
  // True for every |amount|-th clone that reaches a dividing gate (the count restarts then).
  bool DivisionGateCheck();

 protected:
  std::vector<engine::Ref<Projectile>> _projectilesPassed;
  int _divisionCount = 0;
};

}  // namespace Quenzo
