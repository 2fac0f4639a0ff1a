/*
 * Asks the movement tools for a path to a random node in the chosen area and follows it, with the
 * routine, the speed and the animation all tied to the state. When no path is found,
 * PullBackInside first corrects an enemy that has left the playable area, and then FailedEvent is
 * raised.
 */
#include "enemies/actions/MoveToRandomNode.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyMovementTools.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionBricks.h"
#include "platform/pathfinding/PathFollower.h"

namespace Quenzo {

void MoveToRandomNode::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Event("FailedEvent", FailedEvent);
  inputs.Int("_maxAttempts", _maxAttempts, 5);
  // The index is cast to EnemyMovementTools::Area when the path is requested, so these names must
  // stay in that enum's order.
  inputs.Choice("NodeSearchBoundsMode", NodeSearchBoundsMode,
                {"PlayableArea", "BottomHalfPlayableArea", "TopHalfPlayableArea", "TopThirdPlayableArea",
                 "MiddleThirdPlayableArea", "BottomThirdPlayableArea"},
                0);
  inputs.Bool("WalkToDestination", WalkToDestination, false);
}

void MoveToRandomNode::OnEnter() {
  if (_routine.IsRunning()) {
    engine::Log::Error("[MoveToRandomNode] _behaviourCoroutine is not NULL");
    StopRoutine(_routine);
  }
  _routine = StartRoutine(MoveRoutine());
  if (EnemyMovementTools* tools = Tools())
    tools->ToggleRunOrWalkSpeed(WalkToDestination.Get() ? EnemyMovementTools::MovementType::Walking
                                                        : EnemyMovementTools::MovementType::Running);
}

void MoveToRandomNode::OnUpdate() {
  // Runs during the search as well, since it does not look at _path.
  if (EnemyMovementTools* tools = Tools()) tools->PlayMovementAnimationClip();
}

// Stopping the routine alone would leave the agent walking, so the agent is halted and loses its
// path too.
void MoveToRandomNode::OnExit() {
  if (EnemyMovementTools* tools = Tools())
    if (auto* ai = tools->AI()) {
      ai->SetIsStopped(true);
      ai->SetPath(nullptr);
    }
  StopRoutine(_routine);
}

engine::Routine MoveToRandomNode::MoveRoutine() {
  EnemyMovementTools* tools = Tools();
  // Cleared so that a failed search cannot fall through to the path of an earlier entry.
  _path = nullptr;
  if (tools) {
    auto sink = std::make_shared<PathResult>();
    co_await tools->GetPathToRandomWalkableNodeAtCurrentHeightWithinArea(
        sink, _maxAttempts.Get(), static_cast<EnemyMovementTools::Area>(NodeSearchBoundsMode));
    co_await engine::NextFrame();
    _path = EnemyMovementTools::GetPathFromRequestResult(sink);
  }
  if (tools && _path) {
    engine::Log::Info("[MoveToRandomNode]  Path set to random position");
    co_await tools->FollowPath(_path);
    _routine.Reset();
    Raise(FinishedEvent);
    co_return;
  }
  // Done before FailedEvent, so whatever that event sets off already sees the corrected position.
  PullBackInside();
  engine::Log::Info("FAILED");
  _routine.Reset();
  Raise(FailedEvent);
}

void MoveToRandomNode::PullBackInside() {
  EnemyAnimated* enemy = OwnAnimated();
  LevelSection* section = enemy ? enemy->Section() : nullptr;
  if (!section || !section->Bounds()) return;
  // The whole playable area counts here, not the one chosen by NodeSearchBoundsMode: an enemy
  // outside the chosen third but still inside the playable area stays where it is.
  const engine::Bounds area = section->Bounds()->GetWorldBoundsForArea(LevelSectionBounds::BoundsArea::PlayableArea);
  const engine::Vector3 p = enemy->transform().position();
  if (area.Contains(p)) return;
  const engine::Vector3 c = area.ClosestPoint(p);
  // Rounds to whole cells, by default with halves to even: 4.6 becomes 5, 2.5 becomes 2 and 3.5
  // becomes 4.
  const engine::Vector3 snapped(std::nearbyint(c.x), std::nearbyint(c.y), std::nearbyint(c.z));
  const engine::Vector3 local = section->transform().InverseTransformPoint(snapped);
  // The bricks are looked up in section coordinates, hence the conversion; without bricks the
  // height is 0.
  const int height = section->Bricks()
                         ? section->Bricks()->GetHeightAtXZPositionLocal(static_cast<int>(std::nearbyint(local.x)),
                                                                         static_cast<int>(std::nearbyint(local.z)))
                         : 0;
  // Keeps the snapped x and z and replaces y: a snapped point (5, 0, 7) over a height of 2 puts
  // the enemy at (5, 2, 7).
  enemy->transform().SetPosition({snapped.x, static_cast<float>(height), snapped.z});
  engine::Log::Error("[MoveToRandomNode] Enemy has got outside playable area, teleporting to nearset point");
}

}  // namespace Quenzo
