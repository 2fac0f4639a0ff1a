/*
 * Runs the enemy's wake-up routine to its end, then marks the action finished and raises the
 * event.
 */
#include "enemies/actions/WakeUpFromSleep.h"

#include "enemies/Enemy.h"

namespace Quenzo {

void WakeUpFromSleep::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void WakeUpFromSleep::OnEnter() { _behaviourCoroutine = StartRoutine(WakeRoutine()); }

engine::Routine WakeUpFromSleep::WakeRoutine() {
  // Without an animated enemy the wake-up is skipped and the event still comes.
  if (EnemyAnimated* enemy = OwnAnimated()) co_await enemy->WakeUpEnemyRoutine();
  Finish();
  _behaviourCoroutine.Reset();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
