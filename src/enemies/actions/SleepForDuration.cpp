#include "enemies/actions/SleepForDuration.h"

#include "enemies/Enemy.h"
#include "engine/core/Random.h"

namespace Quenzo {

void SleepForDuration::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Float("min", min, 0);
  inputs.Float("max", max, 0);
}

// Nothing to undo on leaving: a sleep once begun wakes on its own.
void SleepForDuration::OnEnter() {
  if (EnemyAnimated* enemy = OwnAnimated()) enemy->PutToSleep();
  _behaviourCoroutine = StartRoutine(SleepRoutine());
}

engine::Routine SleepForDuration::SleepRoutine() {
  co_await engine::WaitForSeconds(engine::Random::Range(min.Get(), max.Get()));
  if (EnemyAnimated* enemy = OwnAnimated()) co_await enemy->WakeUpEnemyRoutine();
  _behaviourCoroutine.Reset();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
