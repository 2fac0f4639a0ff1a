#pragma once
#include "enemies/EnemyAttack.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class ProjectileAttackParamaters;
class ProjectileAttackDamageable;

// Summons a thrown object in front of the enemy, grows it in and throws it at the target
// as its kind's throw parameters say; ends when the object has landed.
class ProjectileAttack : public EnemyAttack {
 public:
  float _summonProjectileTweenTime = 0.3f;
  float _delayBeforeAttacking = 0.2f;
  engine::Ref<engine::Transform> _projectileSpawnPoint;

  engine::Routine AttackRoutine(engine::Ref<Damageable> target) override;
  // Leaves the kind's status area where the target stands.
  void DoAreaStateEffector(Damageable& target);

 private:
  // The ally's parameters when the enemy fights for the player; none without any.
  const ProjectileAttackParamaters* ChosenParameters() const;
};

}  // namespace Quenzo
