#include "enemies/actions/FadeAwayBody.h"

#include "enemies/Enemy.h"
#include "platform/behaviour/BehaviourGraph.h"

namespace Quenzo {

void FadeAwayBody::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void FadeAwayBody::OnEnter() { StartRoutine(FadeRoutine()); }

// A frame on, so a killing hit has run to its end (its own scale punch would cut the fade).
engine::Routine FadeAwayBody::FadeRoutine() {
  co_await engine::NextFrame();
  EnemyAnimated* enemy = OwnAnimated();
  if (!enemy) co_return;
  engine::Ref<platform::BehaviourGraph> graph(&Graph());
  const platform::EventRef finished = FinishedEvent;
  enemy->FadeAwayBody([graph, finished] {
    if (auto* g = graph.Get(); g && !finished.empty()) g->SendEvent(finished.name);
  });
}

}  // namespace Quenzo
