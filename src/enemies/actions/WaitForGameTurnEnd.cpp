/*
 * Polls the game flow once a frame from a coroutine and reports the end of the turn to the graph;
 * leaving the state stops the polling.
 */
#include "enemies/actions/WaitForGameTurnEnd.h"

#include "combat/GameFlow.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"

namespace Quenzo {

void WaitForGameTurnEnd::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void WaitForGameTurnEnd::OnEnter() {
  engine::Log::Info("[WaitForGameTurnEnd] Enter");
  if (_behaviourCoroutine.IsRunning()) {
    engine::Log::Error("[WaitForGameTurnEnd] _behaviourCoroutine is not NULL");
    StopRoutine(_behaviourCoroutine);
  }
  OwnEnemy();
  _behaviourCoroutine = StartRoutine(WaitRoutine());
}

void WaitForGameTurnEnd::OnExit() { StopRoutine(_behaviourCoroutine); }

engine::Routine WaitForGameTurnEnd::WaitRoutine() {
  // A missing game flow counts as no turn running, so the state finishes instead of waiting
  // forever.
  while (const auto* flow = Service<GameFlow>::Get()) {
    if (!flow->GameTurnRunning()) break;
    co_await engine::NextFrame();
  }
  engine::Log::Info("[WaitForGameTurnEnd] Game turn finished");
  Finish();
  // The handle goes first, because the event may lead straight into OnExit or a new OnEnter.
  _behaviourCoroutine.Reset();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
