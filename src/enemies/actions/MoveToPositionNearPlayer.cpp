/*
 * Picks a random point around the character, moves it onto a walkable node and has the movement
 * tools find and follow a path there. Success ends in FinishedEvent; without a path FailedEvent is
 * raised and the enemy is then placed close to the character.
 */
#include "enemies/actions/MoveToPositionNearPlayer.h"

#include "combat/Character.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyMovementTools.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "platform/pathfinding/PathfindingSystem.h"

namespace Quenzo {

void MoveToPositionNearPlayer::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Event("FailedEvent", FailedEvent);
  inputs.Plain("Radius", Radius, 3);
  inputs.Bool("WalkToDestination", WalkToDestination, false);
}

void MoveToPositionNearPlayer::OnEnter() {
  // The class has no OnExit of its own, so a new entry can meet the previous walk still running;
  // it is stopped before the handle is replaced.
  if (_routine.IsRunning()) {
    engine::Log::Error("[MoveToPositionNearPlayer] _behaviourCoroutine is not NULL");
    StopRoutine(_routine);
  }
  _routine = StartRoutine(MoveRoutine());
}

engine::Routine MoveToPositionNearPlayer::MoveRoutine() {
  EnemyMovementTools* tools = Tools();
  const Character* character = PlayerCharacter();
  _path = nullptr;
  if (tools && character) {
    // Leaving out y flattens the direction, so the offset is at most Radius long: u = (0.6, 0.8,
    // 0) with Radius 3 gives 1.8 along x and 0 along z.
    const engine::Vector3 u = engine::Random::onUnitSphere();
    engine::Vector3 target = character->transform().position() +
                             engine::Vector3(u.x * static_cast<float>(Radius), 0, u.z * static_cast<float>(Radius));
    // If no walkable node is found, the path is requested to the raw point.
    if (auto nearest =
            platform::PathfindingSystem::Active().GetNearest(target, platform::NearestNodeConstraint::Walkable()))
      target = nearest.position;
    auto sink = std::make_shared<PathResult>();
    co_await tools->GetPathToWorldPosition(sink, target);
    _path = EnemyMovementTools::GetPathFromRequestResult(sink);
  }
  if (tools && _path) {
    engine::Log::Info("[MoveToPositionNearPlayer] Path set to position near player");
    PlayStartClip(WalkToDestination.Get(), 1);
    tools->ToggleRunOrWalkSpeed(WalkToDestination.Get() ? EnemyMovementTools::MovementType::Walking
                                                        : EnemyMovementTools::MovementType::Running);
    co_await tools->FollowPath(_path);
    Finish();
    _routine.Reset();
    Raise(FinishedEvent);
    co_return;
  }
  engine::Log::Info("[MoveToPositionNearPlayer] FAILED");
  _routine.Reset();
  Raise(FailedEvent);
  Enemy* enemy = OwnEnemy();
  // The character is looked up again because the first pointer dates from before the wait. The
  // enemy lands at the character's height, at most 2 units away: u = (0.6, 0, 0.8) gives an offset
  // of (1.2, 0, 1.6).
  if (const Character* c = PlayerCharacter(); enemy && c) {
    const engine::Vector3 u = engine::Random::onUnitSphere();
    enemy->transform().SetPosition(c->transform().position() + engine::Vector3(u.x * 2, 0, u.z * 2));
  }
}

}  // namespace Quenzo
