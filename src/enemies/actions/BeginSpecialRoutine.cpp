/*
 * Flags the enemy as doing a special routine and moves its graph on within the same call.
 */
#include "enemies/actions/BeginSpecialRoutine.h"

#include "enemies/Enemy.h"

namespace Quenzo {

void BeginSpecialRoutine::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void BeginSpecialRoutine::OnEnter() {
  if (Enemy* enemy = OwnEnemy()) enemy->SetIsDoingSpecialRoutine(true);
  Raise(FinishedEvent);
}

}  // namespace Quenzo
