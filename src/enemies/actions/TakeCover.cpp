/*
 * Keeps animation layer 1 faded in while the archer is in the state. Entry tests for the brick
 * before it touches any animation, then a coroutine plays the load clip to its end and goes over
 * to the hold clip. Leaving stops the coroutine and fades the layer out.
 */
#include "enemies/actions/TakeCover.h"

#include "enemies/Enemy.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"

namespace Quenzo {

void TakeCover::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Event("FailedEvent", FailedEvent);
}

bool TakeCover::BrickInFront(const Enemy& enemy) {
  const LevelSection* section = enemy.Section();
  const auto* bricks = section ? section->Bricks() : nullptr;
  if (!bricks) return false;
  const engine::Vector3Int cell = enemy.GridPosition();
  // Only the enemy's own level is looked at; a brick higher or lower in that column gives no
  // cover.
  const Brick* brick = bricks->GetBrickAtGridPositionLocal(cell.x, cell.y, cell.z - 1);
  return brick && brick->Alive();
}

void TakeCover::OnEnter() {
  EnemyAnimated* enemy = OwnAnimated();
  if (!enemy || !BrickInFront(*enemy)) {
    engine::Log::Error("There is no brick in front to take cover on");
    Raise(FailedEvent);
    return;
  }
  if (auto* player = enemy->GetComponent<engine::Animation>()) player->Layer(1).StartFade(1, 0.4f);
  StopRoutine(_routine);
  _routine = StartRoutine(DrawRoutine());
}

engine::Routine TakeCover::DrawRoutine() {
  EnemyAnimated* enemy = OwnAnimated();
  if (!enemy) co_return;
  if (engine::AnimationState* load = enemy->PlayClip("ArcheryLoadArrow", 0.2f)) co_await load->WaitForEnd();
  // The enemy is looked up again because it may have been destroyed while the load clip played.
  if (EnemyAnimated* still = OwnAnimated()) still->PlayClip("ArcheryHoldArrow", 0.2f);
  _routine.Reset();
}

// Does its work after a failed entry too, where the layer was not faded in.
void TakeCover::OnExit() {
  StopRoutine(_routine);
  if (EnemyAnimated* enemy = OwnAnimated())
    if (auto* player = enemy->GetComponent<engine::Animation>()) player->Layer(1).StartFade(0, 0.5f);
}

}  // namespace Quenzo
