/*
 * Lets one frame pass and raises the finished event, setting no path; leaving the state also halts
 * the enemy's path follower.
 */
#include "enemies/actions/TileMovement.h"

#include "enemies/Enemy.h"
#include "engine/core/Log.h"
#include "platform/pathfinding/PathFollower.h"

namespace Quenzo {

void TileMovement::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Event("FailedEvent", FailedEvent);
}

void TileMovement::OnEnter() {
  OwnAnimated();
  engine::Log::Info("MoveToRandomNode ENTER");
  if (_behaviourCoroutine.IsRunning()) {
    engine::Log::Error("_behaviourCoroutine is not NULL");
    StopRoutine(_behaviourCoroutine);
  }
  _behaviourCoroutine = StartRoutine(WaitRoutine());
}

void TileMovement::OnExit() {
  if (EnemyAnimated* enemy = OwnAnimated())
    if (auto* ai = enemy->AI()) {
      // Clears a path that an earlier state may have left, so the enemy does not walk on along it.
      ai->SetIsStopped(true);
      ai->SetPath(nullptr);
    }
  StopRoutine(_behaviourCoroutine);
}

engine::Routine TileMovement::WaitRoutine() {
  // The wait keeps the event from being raised while OnEnter is still running.
  co_await engine::NextFrame();
  _behaviourCoroutine.Reset();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
