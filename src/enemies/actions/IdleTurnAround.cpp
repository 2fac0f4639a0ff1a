/*
 * Draws a random angle and hands the turn to the enemy from a routine that is started on entry and
 * stopped on exit.
 */
#include "enemies/actions/IdleTurnAround.h"

#include "enemies/Enemy.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Quenzo {

void IdleTurnAround::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Float("TurnSpeed", TurnSpeed, 0.2f);
  inputs.Float("MinRotation", MinRotation, -180);
  inputs.Float("MaxRotation", MaxRotation, 180);
}

void IdleTurnAround::OnEnter() {
  engine::Log::Info("[IdleTurnAround] Enter");
  // A routine left running is stopped before its handle is overwritten; otherwise both could raise
  // FinishedEvent.
  if (_behaviourCoroutine.IsRunning()) {
    engine::Log::Error("[IdleTurnAround] _behaviourCoroutine is not NULL");
    StopRoutine(_behaviourCoroutine);
  }
  _behaviourCoroutine = StartRoutine(TurnRoutine());
}

// A turn already under way goes on.
void IdleTurnAround::OnExit() { StopRoutine(_behaviourCoroutine); }

engine::Routine IdleTurnAround::TurnRoutine() {
  if (EnemyAnimated* enemy = OwnAnimated()) {
    const float angle = engine::Random::Range(MinRotation.Get(), MaxRotation.Get());
    co_await enemy->TurnByAngle(angle, TurnSpeed.Get());
  } else {
    co_await engine::NextFrame();
  }
  // Cleared before the event goes out, so an exit that the event sets off finds no running handle.
  _behaviourCoroutine.Reset();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
