/*
 * Turns the enemy one FaceStep per update until it faces the flattened battle direction. The
 * direction is read afresh each time, so a trigger change during the turn redirects it.
 */
#include "enemies/actions/FaceTowardsBattle.h"

#include "combat/AimingTrigger.h"
#include "combat/Character.h"
#include "enemies/Enemy.h"

namespace Quenzo {

void FaceTowardsBattle::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void FaceTowardsBattle::OnEnter() {
  if (EnemyAnimated* enemy = OwnAnimated()) enemy->StopAgent();
}

engine::Vector3 FaceTowardsBattle::BattleDirection(const Character* character) {
  const AimingTrigger* trigger = character ? character->ActiveAimingTrigger() : nullptr;
  return trigger ? trigger->ForwardDirection() : engine::Vector3::forward;
}

void FaceTowardsBattle::OnUpdate() {
  EnemyAnimated* enemy = OwnAnimated();
  if (!enemy) return;
  engine::Vector3 d = BattleDirection(PlayerCharacter());
  d.y = 0;
  // A direction with no horizontal part gives no heading, so the action finishes without turning.
  if (d.SqrMagnitude() > 1e-10f && !FaceStep(*enemy, d.Normalized())) return;
  Finish();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
