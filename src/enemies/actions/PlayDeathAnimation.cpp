/*
 * Waits a frame after entry, then either raises FinishedEvent at once or, with Disolve set, has
 * the enemy leave the board and sends the event from the callback.
 */
#include "enemies/actions/PlayDeathAnimation.h"

#include "enemies/Enemy.h"
#include "engine/core/Log.h"
#include "platform/behaviour/BehaviourGraph.h"

namespace Quenzo {

void PlayDeathAnimation::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Plain("Disolve", Disolve, false);
}

void PlayDeathAnimation::OnEnter() {
  if (_behaviourCoroutine.IsRunning()) {
    engine::Log::Error("[PlayDeathAnimation] _behaviourCoroutine is not NULL");
    StopRoutine(_behaviourCoroutine);
  }
  _behaviourCoroutine = StartRoutine(DeathRoutine());
}

// The dissolve goes on when the state is left.
void PlayDeathAnimation::OnExit() { StopRoutine(_behaviourCoroutine); }

engine::Routine PlayDeathAnimation::DeathRoutine() {
  co_await engine::NextFrame();
  // From here on OnExit has nothing to stop.
  _behaviourCoroutine.Reset();
  Enemy* enemy = OwnEnemy();
  if (!enemy) co_return;
  if (!Disolve) {
    Raise(FinishedEvent);
    co_return;
  }
  engine::Ref<platform::BehaviourGraph> graph(&Graph());
  const platform::EventRef finished = FinishedEvent;
  // Captures copies instead of this, so the callback does not depend on the action still existing;
  // the graph is checked when it runs.
  enemy->LeaveBoardAfterDeath([graph, finished] {
    if (auto* g = graph.Get(); g && !finished.empty()) g->SendEvent(finished.name);
  });
}

}  // namespace Quenzo
