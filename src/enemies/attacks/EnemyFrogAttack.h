#pragma once
#include "enemies/EnemyAttack.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quenzo {

class EnemyConfig;

// Turns to the character and shoots its tongue at it; the hit lands as the tongue leaves.
class EnemyFrogAttack : public EnemyAttack {
 public:
  // The attack with the parts it moves (a tongue, a flame, the load clip).
  static void AddTo(engine::GameObject& go, const EnemyConfig* config);
  static constexpr float cTurnSeconds = 0.2f;
  // The tongue's tip, moved to the character and back.
  engine::Ref<engine::Transform> _frogTongueBoneTransform;

  engine::Routine AttackRoutine(engine::Ref<Damageable> target) override;
  // At its level, or the new meta's or an ally's.
  float FrogDamage() const;
};

}  // namespace Quenzo
