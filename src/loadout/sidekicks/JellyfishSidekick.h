#pragma once
#include "engine/core/Routine.h"
#include "loadout/Sidekick.h"

namespace Quenzo {

// Swims forward at the end of the player's turn and drops an ink bomb on an enemy (or a
// brick when no enemy is left).
class JellyfishSidekick : public Sidekick {
 public:
  float oscillationFrequency = 2;
  float oscillationHeight = 0.1f;
  static constexpr float cAttackMoveSpeed = 30;
  static constexpr float cAttackLaunchSeconds = 0.3f;

  void FollowPlayer() override;
  void CharacterEnterAimingMode() override { _sidekickState = SidekickState::WaitingToAttack; }
  void StartTurnEnd() override;
  void FollowTarget(engine::Vector3 target, float speed, float dampening) override;
  void FixedUpdate() override;

 private:
  engine::Routine AttackClipRoutine();
  engine::Ref<Hittable> _damageableToAttack;
  engine::RoutineHandle _clip;
};

}  // namespace Quenzo
