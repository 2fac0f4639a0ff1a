#pragma once
#include "enemies/EnemyAttack.h"
#include "engine/core/Math.h"

namespace Quenzo {

// Jumps in front of the target along a curve, strikes with its pincers and jumps back.
class CrabAttack : public EnemyAttack {
 public:
  static constexpr float cClipSpeed = 1.5f;
  // Where it lands: this far in front of the target, on the enemies' side.
  static constexpr float cLandingDistance = 4;
  static constexpr float cJumpHeight = 3;

  engine::Routine AttackRoutine(engine::Ref<Damageable> target) override;
  // The multiplier of the crab's level alone.
  float CrabDamage() const;
  static engine::Vector3 Bezier(engine::Vector3 s, engine::Vector3 c1, engine::Vector3 c2, engine::Vector3 e, float t);
};

}  // namespace Quenzo
