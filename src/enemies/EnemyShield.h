#pragma once
#include <vector>

#include "combat/Hittable.h"
#include "combat/HittableCollider.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Quenzo {

class EnemyShieldCollider;

// The wooden shield an enemy holds up: a hittable of its own whose colliders take the balls
// that would have hit the enemy. Its front boards fly off at 75, 50 and 25 % of its health
// (which ones is shuffled per shield), its back boards when it breaks. Damage to it is not the
// enemy's: no turn credit, no stun.
class EnemyShield : public Hittable {
 public:
  engine::Ref<engine::GameObject> _modelContainer;
  engine::Ref<engine::GameObject> _backStrap, _frontStrap;
  // Kinematic while attached; a shield with fewer than three front boards pops those it has.
  std::vector<engine::Ref<engine::Rigidbody>> _frontBoards;
  std::vector<engine::Ref<engine::Rigidbody>> _backBoards;
  std::vector<engine::Ref<EnemyShieldCollider>> _shieldColliders;

  static constexpr float cBoardLifeSeconds = 3.0f;

  void Awake() override;
  using Hittable::Init;
  // Full health `health`; front boards shuffled; colliders up.
  void Init(float health);
  void EnableShieldCollision(bool enable);
  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  void Kill() override;
  void OnDestroy() override;
  bool AcceptsBallStates() const override { return false; }

 private:
  void PopOff(engine::Rigidbody& board);
  engine::Routine HideBoardRoutine(engine::Ref<engine::Rigidbody> board);
  engine::Vector3 _initialModelScale = engine::Vector3::one;
  std::vector<engine::Ref<engine::Rigidbody>> _thrownBoards;
};

// A collider of an enemy's shield (tag "EnemyShield"): a ball's contact with it is one with
// the shield.
class EnemyShieldCollider : public HittableCollider {
 public:
  engine::Ref<EnemyShield> _enemyShield;
  void Init(EnemyShield& shield) { _enemyShield = &shield; }
  EnemyShield* Shield() const { return _enemyShield.Get(); }
  Hittable* Owner() const override { return _enemyShield.Get(); }
};

}  // namespace Quenzo
