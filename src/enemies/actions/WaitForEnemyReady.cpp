/*
 * Polls the enemy once a frame from a coroutine that entry starts and exit stops.
 */
#include "enemies/actions/WaitForEnemyReady.h"

#include "enemies/Enemy.h"
#include "engine/core/Log.h"

namespace Quenzo {

void WaitForEnemyReady::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void WaitForEnemyReady::OnEnter() {
  if (_behaviourCoroutine.IsRunning()) {
    engine::Log::Error("[WaitForEnemyReady] _behaviourCoroutine is not NULL");
    StopRoutine(_behaviourCoroutine);
  }
  _behaviourCoroutine = StartRoutine(WaitRoutine());
}

void WaitForEnemyReady::OnExit() { StopRoutine(_behaviourCoroutine); }

engine::Routine WaitForEnemyReady::WaitRoutine() {
  // Looked up anew each frame, as the enemy can be destroyed between two. The test precedes the
  // wait, so a ready enemy costs no extra frame.
  while (Enemy* enemy = OwnEnemy()) {
    if (enemy->IsReady() && !enemy->IsBeingSpawned()) break;
    co_await engine::NextFrame();
  }
  if (!OwnEnemy()) co_return;
  Finish();
  // Cleared before the event, so that a re-entry from a listener does not take this routine for a
  // running one.
  _behaviourCoroutine.Reset();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
