#include "combat/MultiplicationGate.h"

#include <cstdlib>

#include "combat/Projectile.h"
#include "config/ConfigFinder.h"
#include "config/MultiplicationGateConfig.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

engine::Vector3 MultiplicationGate::TakeBallContact(Projectile& ball, const engine::RaycastHit& hit,
                                                    engine::Vector3 rayDirection, engine::Vector3 direction) {
  (void)hit;
  return ball.HandleMultiplicationGateCollision(rayDirection, *this, direction);
}

void MultiplicationGate::HitMultiplicationGate(Projectile& projectileToClone) {
  _projectilesPassed.emplace_back(&projectileToClone);
  float punch = 0.1f;
  if (auto* finder = ConfigFinder::Instance())
    if (auto* config = finder->MultiplicationGateConfig()) punch = config->MultiplicationGateCollisionPunch;
  engine::Tween::PunchScale(transform(), engine::Vector3::one * punch, 0.1f, 1, 1.0f);
}

engine::Vector3 MultiplicationGate::GetFirstLaunchDirection(engine::Vector3 direction) const { return direction; }

bool MultiplicationGate::DivisionGateCheck() {
  const int every = std::max(1, std::abs(_multiplyAmount));
  if (++_divisionCount >= every) {
    _divisionCount = 0;
    return true;
  }
  return false;
}

}  // namespace Quenzo
