/*
 * Hands a jump attempt to the enemy's movement tools and turns its result into a graph event.
 * OnEnter refuses at once when the enemy is missing, busy or without tools; otherwise
 * AttemptRoutine waits for the shared result and answers from it.
 */
#include "enemies/actions/JumpDownToRandomNode.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyMovementTools.h"
#include "engine/core/Log.h"
#include "platform/behaviour/BehaviourGraph.h"

namespace Quenzo {

void JumpDownToRandomNode::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Event("FailedEvent", FailedEvent);
  inputs.Plain("Radius", Radius, 5);
}

void JumpDownToRandomNode::OnEnter() {
  EnemyAnimated* enemy = OwnAnimated();
  if (!enemy || enemy->IsDoingSpecialRoutine() || !Tools()) {
    Raise(FailedEvent);
    return;
  }
  // Owned by the enemy's tools, not the graph: the attempt runs to its landing.
  Tools()->StartRoutine(AttemptRoutine());
}

engine::Routine JumpDownToRandomNode::AttemptRoutine() {
  // The attempt can outlast the state, so the graph reference and both events are copied into
  // locals before the wait.
  engine::Ref<platform::BehaviourGraph> graph(&Graph());
  const platform::EventRef finished = FinishedEvent;
  const platform::EventRef failed = FailedEvent;
  auto sink = std::make_shared<JumpResult>();
  if (EnemyMovementTools* tools = Tools()) co_await tools->AttemptToJumpDownToNodeWithinRadius(Radius, sink);
  if (sink->landed)
    engine::Log::Info("[JumpDownToRandomNode] Successfully jumped down to random node within radius");
  else
    engine::Log::Info("[JumpDownToRandomNode] Failed to jump down to random node within radius");
  const platform::EventRef& answer = sink->landed ? finished : failed;
  // The graph is checked again after the wait, and an empty event is not sent.
  if (auto* g = graph.Get(); g && !answer.empty()) g->SendEvent(answer.name);
}

}  // namespace Quenzo
