/*
 * Starts a jump attempt on the enemy's movement tools, which write the outcome into a result
 * shared with AttemptRoutine. That routine then sends the success or failure event straight to the
 * graph, while a refusal in OnEnter goes through Raise at once.
 */
#include "enemies/actions/JumpUpToRandomBrick.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyMovementTools.h"
#include "engine/core/Log.h"
#include "platform/behaviour/BehaviourGraph.h"

namespace Quenzo {

void JumpUpToRandomBrick::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Event("FailedEvent", FailedEvent);
  inputs.Plain("Radius", Radius, 5);
}

void JumpUpToRandomBrick::OnEnter() {
  EnemyAnimated* enemy = OwnAnimated();
  if (!enemy || enemy->IsDoingSpecialRoutine() || !Tools()) {
    // Only the busy case is logged; a missing enemy or missing tools fails without a message.
    if (enemy && enemy->IsDoingSpecialRoutine())
      engine::Log::Info("[JumpUpToRandomBrick] Enemy doing special routine, will not jump..");
    Raise(FailedEvent);
    return;
  }
  // Owned by the enemy's tools, not the graph: the attempt runs to its landing.
  Tools()->StartRoutine(AttemptRoutine());
}

engine::Routine JumpUpToRandomBrick::AttemptRoutine() {
  // Taken before the wait because the state may have been left, or entered again, by the time the
  // jump lands.
  engine::Ref<platform::BehaviourGraph> graph(&Graph());
  const platform::EventRef finished = FinishedEvent;
  const platform::EventRef failed = FailedEvent;
  auto sink = std::make_shared<JumpResult>();
  if (EnemyMovementTools* tools = Tools()) co_await tools->AttemptToJumpUpToRandomBrickWithinRadius(Radius, sink);
  if (sink->landed)
    engine::Log::Info("[JumpUpToRandomBrick] Successfully jumped to random brick within radius");
  else
    engine::Log::Info("[JumpUpToRandomBrick] Failed to jump to random brick within radius");
  const platform::EventRef& answer = sink->landed ? finished : failed;
  // Nothing is sent if the graph has gone or the chosen event is empty.
  if (auto* g = graph.Get(); g && !answer.empty()) g->SendEvent(answer.name);
}

}  // namespace Quenzo
