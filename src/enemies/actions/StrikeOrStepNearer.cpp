/*
 * Entering the state starts one coroutine that plays the whole turn and raises the finished event
 * at its end, even when the enemy is gone or dead. What it does is decided by static checks that
 * only read the section's grid, bricks and enemies. Rows count down towards the player, so a
 * smaller z is nearer. Leaving the state stops the coroutine wherever it stands.
 */
#include "enemies/actions/StrikeOrStepNearer.h"

#include <algorithm>
#include <cmath>

#include "combat/Character.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAttack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"

namespace Quenzo {

void StrikeOrStepNearer::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Plain("StrikeInReach", StrikeInReach, true);
}

void StrikeOrStepNearer::OnEnter() {
  // A turn left over from an earlier entry is stopped first, so that two coroutines do not steer
  // the same enemy.
  if (_behaviourCoroutine.IsRunning()) {
    engine::Log::Error("[StrikeOrStepNearer] _behaviourCoroutine is not NULL");
    StopRoutine(_behaviourCoroutine);
  }
  _behaviourCoroutine = StartRoutine(TurnRoutine());
}

void StrikeOrStepNearer::OnExit() { StopRoutine(_behaviourCoroutine); }

engine::Routine StrikeOrStepNearer::TurnRoutine() {
  Enemy* enemy = OwnEnemy();
  if (enemy && enemy->Alive()) {
    // Nothing holds it up any more (generation may set it on a cell whose brick never came):
    // up there no ball can reach it, and the battle could never be won.
    if (IsUnsupported(*enemy)) {
      // One level per turn, however high it hangs. The reach and step checks come after the wait,
      // so they read the position the enemy has by then.
      enemy->DecreaseYLevel();
      co_await engine::WaitForSeconds(cStepSeconds);
    }
    engine::Vector3Int cell;
    if (WithinReachOfPlayer(*enemy)) {
      // With StrikeInReach false the character stays null: an enemy in reach then neither turns
      // nor strikes nor walks, and its turn ends at once.
      Character* character = StrikeInReach ? PlayerCharacter() : nullptr;
      if (character) {
        engine::Ref<Character> target(character);
        float faced = 0;
        // The character can vanish between frames, so the reference is tested on each pass. After
        // cMaxFaceSeconds the turning gives up and the strike follows anyway.
        while (target.Get() && faced < cMaxFaceSeconds) {
          const engine::Vector3 d = target->transform().position() - enemy->transform().position();
          if (enemy->IsFacingDirection(d)) break;
          enemy->TurnToFaceDirection(d);
          faced += engine::Time::deltaTime();
          co_await engine::NextFrame();
        }
        if (auto* attack = enemy->MainAttack(); attack && target.Get())
          co_await attack->AttackRoutine(engine::Ref<Damageable>(target.Get()));
      }
    } else if (!enemy->IsStationary() && CellAheadIsFree(*enemy, cell)) {
      // The enemy's origin lies half a unit below the centre of its cell: cell (3, 2, 5) gives the
      // local position (3, 1.5, 5).
      const engine::Vector3 to(static_cast<float>(cell.x), static_cast<float>(cell.y) - 0.5f,
                               static_cast<float>(cell.z));
      // The carried load gets this same offset, duration and ease, so it keeps its place relative
      // to the enemy throughout the step.
      const engine::Vector3 by = to - enemy->transform().localPosition();
      for (const auto& ref : enemy->CarriedDamageables())
        if (Hittable* load = ref.Get())
          engine::Tween::LocalMove(load->transform(), load->transform().localPosition() + by, cStepSeconds)
              .SetEase(engine::Ease::InOutSine);
      engine::Tween step =
          engine::Tween::LocalMove(enemy->transform(), to, cStepSeconds).SetEase(engine::Ease::InOutSine);
      while (step.IsActive()) co_await engine::NextFrame();
    }
  }
  // The handle is cleared before the event, because a listener may leave or re-enter the state
  // during the call; OnExit or OnEnter would then find a turn that looks unfinished.
  _behaviourCoroutine.Reset();
  Raise(FinishedEvent);
}

// Undoes the half unit of the step's target: y 1.5 gives floor(2.0) = 2, and y -0.5 gives level 0,
// the ground.
int StrikeOrStepNearer::FloorLevel(const Enemy& enemy) {
  return static_cast<int>(std::floor(enemy.transform().localPosition().y + 0.5f));
}

// The front row itself is out of reach: with a front row of 4, an enemy on row 3 strikes and one
// on row 4 does not. Without a section the answer is false, and as CellAheadIsFree also refuses,
// the turn passes idle.
bool StrikeOrStepNearer::WithinReachOfPlayer(const Enemy& enemy) {
  const LevelSection* section = enemy.Section();
  if (!section) return false;
  return enemy.GridPosition().z < FrontRow(*section);
}

int StrikeOrStepNearer::FrontRow(const LevelSection& section) {
  return section.AimingTriggerZPosition() + section.AttackPlayerZoneDepth();
}

bool StrikeOrStepNearer::IsUnsupported(const Enemy& enemy) {
  const LevelSection* section = enemy.Section();
  const auto* bricks = section ? section->Bricks() : nullptr;
  const int level = FloorLevel(enemy);
  // On the ground, or with no bricks to ask, the enemy counts as supported. Otherwise an enemy on
  // level 2 needs an alive brick on level 1 of its own column.
  if (!bricks || level <= 0) return false;
  const engine::Vector3Int own = enemy.GridPosition();
  return !bricks->GetAliveBrickInsideSectionAtGridPositionLocal(own.x, level - 1, own.z);
}

bool StrikeOrStepNearer::CarriesLoad(const Enemy& enemy, const Hittable& load) {
  const auto& carried = enemy.CarriedDamageables();
  return std::any_of(carried.begin(), carried.end(), [&](const engine::Ref<Hittable>& h) { return h.Get() == &load; });
}

// The cell is written only on success, so a caller must not read it after false.
bool StrikeOrStepNearer::CellAheadIsFree(const Enemy& enemy, engine::Vector3Int& cell) {
  const LevelSection* section = enemy.Section();
  if (!section) return false;
  const engine::Vector3Int own = enemy.GridPosition();
  // With a front row of 4, an enemy on row 5 may step to row 4, while one on row 4 would get row 3
  // and is refused below.
  const engine::Vector3Int ahead{own.x, FloorLevel(enemy), own.z - 1};
  // It walks up to the front row; only a rolling brick pushes it on into the attack zone.
  if (ahead.x < 0 || ahead.x >= section->GridSize().x || ahead.z < FrontRow(*section)) return false;
  if (const auto* bricks = section->Bricks()) {
    // The level is not asked for here: an environment brick closes its column to enemies on every
    // level.
    if (bricks->IsEnvironmentBrickAtXZPositionLocal(ahead.x, ahead.z)) return false;
    if (bricks->GetAliveBrickInsideSectionAtGridPositionLocal(ahead.x, ahead.y, ahead.z)) return false;
    // Above the ground it needs a brick to step onto.
    if (ahead.y > 0 && !bricks->GetAliveBrickInsideSectionAtGridPositionLocal(ahead.x, ahead.y - 1, ahead.z))
      return false;
    // What is stacked on it would be left hanging, unless it carries that load: the load
    // comes along, and needs room in the cells above the one it steps to.
    for (int y = ahead.y + 1; y < ahead.y + LevelSectionBounds::cSectionHeight; ++y) {
      // The scan goes on past gaps, so a brick higher up counts too. An enemy on level 0 carrying
      // a brick on level 1 needs level 1 of the next column empty as well.
      const Brick* above = bricks->GetAliveBrickInsideSectionAtGridPositionLocal(own.x, y, own.z);
      if (above && !CarriesLoad(enemy, *above)) return false;
      if (above && bricks->GetAliveBrickInsideSectionAtGridPositionLocal(ahead.x, y, ahead.z)) return false;
    }
  }
  if (const auto* enemies = section->Enemies())
    for (const auto& ref : enemies->EnemiesInsideSection())
      if (const Hittable* other = ref.Get(); other && other != &enemy && other->Alive()) {
        // Only column and row are compared, so an alive enemy on another level blocks the cell
        // too.
        const engine::Vector3Int c = other->GridPosition();
        if (c.x == ahead.x && c.z == ahead.z) return false;
      }
  if (!enemy.CheckIfPositionIsClearInFutureBounds(ahead)) return false;
  cell = ahead;
  return true;
}

}  // namespace Quenzo
