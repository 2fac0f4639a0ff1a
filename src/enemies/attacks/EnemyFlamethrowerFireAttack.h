#pragma once
#include "enemies/EnemyAttack.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class EnemyConfig;

class FlameBeam;

// Sweeps a flame along the player's aiming line from the board's far x edge to its near
// one; the character is burnt once, when the enemy faces it during the sweep.
class EnemyFlamethrowerFireAttack : public EnemyAttack {
 public:
  // The attack with the parts it moves (a tongue, a flame, the load clip).
  static void AddTo(engine::GameObject& go, const EnemyConfig* config);
  engine::Ref<FlameBeam> _flamethrowerVFX;
  // Seconds of the sweep.
  float _attackSpeed = 1.5f;
  // Seconds spent turning toward the sweep's start.
  float _delayBeforeAttack = 0.4f;

  engine::Routine AttackRoutine(engine::Ref<Damageable> target) override;
  // A whole part of the amount × the multiplier, with the kind's throw status if it has one.
  void AddDamageToDamageable(Damageable& damageable, float damageAmount, float damageMultiplier);
  bool HasHit() const { return _hasHit; }

 private:
  bool _hasHit = false;
};

}  // namespace Quenzo
