/*
 * Stops the agent on entry and on each update, then turns one FaceStep toward world back. It
 * finishes on the update that finds the enemy already facing that way.
 */
#include "enemies/actions/FaceTowardsAimLine.h"

#include "enemies/Enemy.h"

namespace Quenzo {

void FaceTowardsAimLine::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void FaceTowardsAimLine::OnEnter() {
  if (EnemyAnimated* enemy = OwnAnimated()) enemy->StopAgent();
}

void FaceTowardsAimLine::OnUpdate() {
  EnemyAnimated* enemy = OwnAnimated();
  if (!enemy) return;
  enemy->StopAgent();
  if (!FaceStep(*enemy, engine::Vector3::back)) return;
  Finish();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
