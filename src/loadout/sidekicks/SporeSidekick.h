#pragma once
#include "engine/core/Routine.h"
#include "loadout/Sidekick.h"

namespace Quenzo {

// Flies forward at the end of the player's turn and shoots a spore at a brick (or an
// enemy), leaving a lingering area of its state where it lands when configured.
class SporeSidekick : public Sidekick {
 public:
  float xOscillationFrequency = 3;
  float xOscillationHeight = 0.2f;
  float yOscillationFrequency = 8;
  float yOscillationHeight = 0.4f;
  static constexpr float cAttackMoveSpeed = 40;
  static constexpr float cAttackLaunchSeconds = 0.25f;

  void FollowPlayer() override;
  void CharacterEnterAimingMode() override;
  void StartTurnEnd() override;
  void FixedUpdate() override;

 private:
  engine::Routine AttackClipRoutine();
  void Landed(engine::Vector3 where);
  engine::RoutineHandle _clip;
};

}  // namespace Quenzo
