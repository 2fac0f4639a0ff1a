#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace Quenzo {

class ProjectileAttackParamaters;

// What a ball asks of a thrown object it takes from the pool (the enemies' thrown objects
// serve it): fly to a point and say when it has landed.
class ThrownAttack {
 public:
  virtual ~ThrownAttack() = default;
  virtual void InitialiseAndFlyToTarget(engine::Vector3 target, const ProjectileAttackParamaters& projectileParameters,
                                        std::function<void()> callback) = 0;
};

}  // namespace Quenzo
