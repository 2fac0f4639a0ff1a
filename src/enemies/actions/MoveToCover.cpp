/*
 * Each entry runs one routine that asks the movement tools for a path to a node behind cover,
 * follows it and raises FinishedEvent, or raises FailedEvent when no path came back. OnUpdate
 * shares _path with that routine and uses it to tell searching from moving.
 */
#include "enemies/actions/MoveToCover.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "enemies/EnemyMovementTools.h"
#include "engine/core/Log.h"
#include "platform/pathfinding/PathFollower.h"

namespace Quenzo {

void MoveToCover::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Event("FailedEvent", FailedEvent);
  inputs.Int("MaxAttempts", MaxAttempts, 5);
  // MoveRoutine casts the chosen index to EnemyMovementTools::Area, so the order of these names
  // has to match that enum.
  inputs.Choice("NodeSearchAreaMode", NodeSearchAreaMode,
                {"PlayableArea", "BottomHalfPlayableArea", "TopHalfPlayableArea", "TopThirdPlayableArea",
                 "MiddleThirdPlayableArea", "BottomThirdPlayableArea"},
                0);
  inputs.Bool("IgnoreNodesBehind", IgnoreNodesBehind, false);
  inputs.Bool("WalkToDestination", WalkToDestination, false);
  inputs.Plain("Radius", Radius, 5);
}

void MoveToCover::OnEnter() {
  // The old routine must stop first, or two of them would write _path and raise events.
  if (_routine.IsRunning()) {
    engine::Log::Error("[MoveToCover] _behaviourCoroutine is not NULL");
    StopRoutine(_routine);
  }
  _routine = StartRoutine(MoveRoutine());
}

void MoveToCover::OnUpdate() {
  // No movement clip is asked for while the search is pending, as _path is still null then.
  if (EnemyMovementTools* tools = Tools(); tools && _path) tools->PlayMovementAnimationClip();
}

// The agent goes on along its path.
void MoveToCover::OnExit() { StopRoutine(_routine); }

engine::Routine MoveToCover::MoveRoutine() {
  EnemyMovementTools* tools = Tools();
  // Drops the path of an earlier entry, which would otherwise make OnUpdate animate a walk during
  // the new search.
  _path = nullptr;
  if (tools) {
    auto sink = std::make_shared<PathResult>();
    co_await tools->GetPathToRandomNodeBehindCoverWithinRadius(
        Radius, IgnoreNodesBehind.Get(), static_cast<EnemyMovementTools::Area>(NodeSearchAreaMode), sink,
        MaxAttempts.Get());
    _path = EnemyMovementTools::GetPathFromRequestResult(sink);
  }
  if (tools && _path) {
    engine::Log::Info("[MoveToCover] Path set to cover position");
    PlayStartClip(WalkToDestination.Get(), 1);
    tools->ToggleRunOrWalkSpeed(WalkToDestination.Get() ? EnemyMovementTools::MovementType::Walking
                                                        : EnemyMovementTools::MovementType::Running);
    co_await tools->FollowPath(_path);
    _routine.Reset();
    Raise(FinishedEvent);
    co_return;
  }
  _routine.Reset();
  Raise(FailedEvent);
}

}  // namespace Quenzo
