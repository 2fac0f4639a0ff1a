/*
 * Clears the enemy's special-routine flag on entry and raises FinishedEvent straight away, whether
 * or not there is an enemy.
 */
#include "enemies/actions/EndSpecialRoutine.h"

#include "enemies/Enemy.h"

namespace Quenzo {

void EndSpecialRoutine::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void EndSpecialRoutine::OnEnter() {
  if (Enemy* enemy = OwnEnemy()) enemy->SetIsDoingSpecialRoutine(false);
  Raise(FinishedEvent);
}

}  // namespace Quenzo
