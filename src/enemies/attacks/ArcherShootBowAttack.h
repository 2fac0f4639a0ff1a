#pragma once
#include <string_view>

#include "config/ProjectileAttackParamaters.h"
#include "enemies/EnemyAttack.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quenzo {

class EnemyConfig;

class ProjectileAttackDamageable;

// Loads an arrow (the load clip's events take and draw it), turns to the character and
// looses the arrow at it; ends when the arrow has landed.
class ArcherShootBowAttack : public EnemyAttack, public engine::AnimationEventReceiver {
 public:
  // The attack with the parts it moves (a tongue, a flame, the load clip).
  static void AddTo(engine::GameObject& go, const EnemyConfig* config);
  engine::Ref<engine::Transform> _archerRightHand;
  engine::Vector3 _localRotationOffsetForArrow{90, 0, 0};
  engine::Vector3 _localPositionOffsetForArrow;
  ProjectileAttackParamaters _projectileAttackParameters;
  engine::TemplateRef _projectileAttackPrefab;

  ProjectileAttackDamageable* Projectile() const { return _projectile.Get(); }

  engine::Routine AttackRoutine(engine::Ref<Damageable> target) override;
  // Called by the load clip: an arrow from the pool into the right hand.
  void TakeArrow();
  // Called by the load clip: the held arrow turns to lie along the bow.
  void TweenArrowToCorrectForward();
  void OnAnimationEvent(std::string_view functionName) override;

 private:
  engine::Ref<ProjectileAttackDamageable> _projectile;
};

}  // namespace Quenzo
