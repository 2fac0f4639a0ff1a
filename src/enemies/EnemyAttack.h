#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class Damageable;
class Enemy;

// The attack component on an enemy's object. The kinds that throw, jump or breathe fire
// derive from it; this one strikes from where the enemy stands: a short lunge toward the
// target and the kind's attack value for the enemy's level.
class EnemyAttack : public engine::Component {
 public:
  // The damage one attack deals at the enemy's level; 0 without a configuration.
  float AttackDamage() const;
  // Runs over frames; the target takes the damage at the lunge's far point.
  virtual engine::Routine AttackRoutine(engine::Ref<Damageable> target);

 protected:
  Enemy* OwnEnemy() const;
};

}  // namespace Quenzo
