/*
 * Sends an ally to its place in the row behind the aiming line. The slot comes from the ally's
 * index among the active friends, a path to it is searched for, and the ally follows that path at
 * the chosen pace. A missing trigger, enemy, tools or path all meet in one check that raises
 * FailedEvent.
 */
#include "enemies/actions/FriendFindPointOnLine.h"

#include "combat/AimingTrigger.h"
#include "combat/Character.h"
#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "enemies/EnemyMovementTools.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "loadout/CharacterSkills.h"

namespace Quenzo {

void FriendFindPointOnLine::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Event("FailedEvent", FailedEvent);
  inputs.Bool("WalkToDestination", WalkToDestination, false);
}

void FriendFindPointOnLine::OnEnter() {
  StopRoutine(_routine);
  _routine = StartRoutine(BehaviourRoutine());
}

engine::Vector3 FriendFindPointOnLine::SlotOnLine(engine::Vector3 trigger, int index, int count, float spacing) {
  // Centres the row on the trigger: with the trigger at x 10, three allies and spacing 3, the
  // slots are at 7, 10 and 13. The half spacing accounts for each ally standing in the middle of
  // its share of the row.
  const float s = spacing, i = static_cast<float>(index), n = static_cast<float>(count);
  return {trigger.x + s * 0.5f + s * i - s * n * 0.5f, 0, trigger.z - cRowBehindTrigger};
}

std::optional<engine::Vector3> FriendFindPointOnLine::GetTargetPositionOnLine() {
  const Character* character = PlayerCharacter();
  const AimingTrigger* trigger = character ? character->ActiveAimingTrigger() : nullptr;
  if (!trigger) return std::nullopt;
  const auto* friends = character->GetPart<FriendManager>();
  const Enemy* self = OwnEnemy();
  // Without a FriendManager the count is 0 and the index -1, which still yields a point, half a
  // spacing to the left of the trigger.
  const int count = friends ? static_cast<int>(friends->ActiveFriends().size()) : 0;
  const int index = friends && self ? friends->IndexOf(*self) : -1;
  const auto* player = ConfigFinder::Player();
  return SlotOnLine(trigger->transform().position(), index, count, player ? player->FriendsXSpacingWhenAiming : 3);
}

engine::Routine FriendFindPointOnLine::BehaviourRoutine() {
  const std::optional<engine::Vector3> slot = GetTargetPositionOnLine();
  EnemyAnimated* enemy = OwnAnimated();
  EnemyMovementTools* tools = Tools();
  if (!enemy) engine::Log::Error("Enemy is null");
  if (enemy && !tools) engine::Log::Error("Movement tools is null");
  // Cleared first, so that a search that fails or never starts cannot leave the previous walk's
  // path to be followed.
  _path = nullptr;
  if (tools && slot) {
    auto sink = std::make_shared<PathResult>();
    co_await tools->GetPathToWorldPosition(sink, *slot);
    _path = EnemyMovementTools::GetPathFromRequestResult(sink);
  }
  // The ally or its tools may have gone while the path was searched.
  enemy = OwnAnimated();
  tools = Tools();
  if (!enemy || !tools || !_path) {
    engine::Log::Info("[FindPointOnLine] FAILED");
    _routine.Reset();
    Raise(FailedEvent);
    co_return;
  }
  // Read once, so the clip and the movement speed agree even if the graph's value changes.
  const bool walk = WalkToDestination.Get();
  PlayStartClip(walk, 1.0f);
  tools->ToggleRunOrWalkSpeed(walk ? EnemyMovementTools::MovementType::Walking
                                   : EnemyMovementTools::MovementType::Running);
  co_await tools->FollowPath(_path);
  // Looked up again because the ally may have gone during the walk; FinishedEvent is raised either
  // way.
  if (Enemy* e = OwnEnemy()) e->KillVelocity();
  _routine.Reset();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
