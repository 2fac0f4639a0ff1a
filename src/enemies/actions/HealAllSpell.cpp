/*
 * Plays a heal clip and effect, waits half a second, then heals the living bricks of the enemy's
 * section one per frame and raises FinishedEvent. OnEnter fetches the effect helper before it
 * starts the routine that uses it. OnExit halts the agent, drops its path and stops the routine,
 * so leaving early leaves the remaining bricks unhealed.
 */
#include "enemies/actions/HealAllSpell.h"

#include <string>

#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "enemies/EnemyHealSpellHelper.h"
#include "enemies/EnemySummonedBricks.h"
#include "enemies/actions/SummonSpell.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "platform/pathfinding/PathFollower.h"

namespace Quenzo {

int HealAllSpell::HealAmount(float healMultiplier, int startingHealth) {
  // A multiplier of 0.25 on a starting health of 10 gives 2.5, which rounds to the even 2.
  return RoundHalfToEven(healMultiplier * static_cast<float>(startingHealth));
}

void HealAllSpell::BindInputs(platform::ActionInputs& inputs) {
  inputs.Float("HealMultiplier", HealMultiplier, 1);
  inputs.Event("FinishedEvent", FinishedEvent);
}

void HealAllSpell::OnEnter() {
  Enemy* enemy = OwnEnemy();
  if (!enemy) return;
  _enemyHealSpellHelper = enemy->GetComponent<EnemyHealSpellHelper>();
  if (!_enemyHealSpellHelper) engine::Log::Error("Heal Spell Helper is NULL on enemy '" + enemy->name() + "'");
  // A dead enemy heals nothing: its summoned bricks are killed instead and no routine starts.
  if (!enemy->Alive()) {
    EnemySummonedBricks::KillSummonedBricksOf(*enemy);
    return;
  }
  if (_routine.IsRunning()) {
    engine::Log::Error("[HealAllSpell] The routine handle is still set on '" + enemy->name() + "'");
    StopRoutine(_routine);
  }
  _routine = StartRoutine(HealAllBricksRoutine());
}

void HealAllSpell::OnExit() {
  if (Enemy* enemy = OwnEnemy()) {
    enemy->StopAgent();
    if (auto* ai = enemy->AI()) ai->SetPath(nullptr);
  }
  StopRoutine(_routine);
}

engine::Routine HealAllSpell::HealAllBricksRoutine() {
  if (EnemyAnimated* body = OwnAnimated()) {
    // A missing clip is only logged, and a missing helper only costs the effect; the heals go
    // ahead.
    if (body->HasClip(EnemyClips::cHealSpellClip))
      body->PlayClip(EnemyClips::cHealSpellClip, 0.5f);
    else
      engine::Log::Error("Enemy '" + body->name() + "' does not have a HealSpellAnimationClip assigned");
  }
  if (auto* helper = _enemyHealSpellHelper.Get()) helper->PlayHealEffect();
  auto windUp = engine::WaitForSeconds(0.5f);
  co_await windUp;
  // The list is read afresh at every step: a brick may die or enter between two heals.
  int healed = 0;
  // The end is tested inside the loop because the list can change size during the wait. Skipping a
  // dead or missing brick uses up no frame.
  for (size_t i = 0;; ++i) {
    Enemy* enemy = OwnEnemy();
    LevelSection* section = enemy ? enemy->Section() : nullptr;
    LevelSectionBricks* bricks = section ? section->Bricks() : nullptr;
    // Losing the enemy, its section or the brick list ends the healing here, and the event below
    // is still raised.
    if (!bricks || i >= bricks->BricksInsideSection().size()) break;
    Brick* brick = bricks->BricksInsideSection()[i].Get();
    if (!brick || !brick->Alive()) continue;
    brick->Heal(static_cast<float>(HealAmount(HealMultiplier.Get(), brick->StartingHealth())));
    // Counts heals given, including those on bricks already at full health.
    ++healed;
    auto frame = engine::NextFrame{};
    co_await frame;
  }
  if (Enemy* enemy = OwnEnemy())
    engine::Log::Info("[HealAllSpell] '" + enemy->name() + "' healed " + std::to_string(healed) + " bricks");
  _routine.Reset();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
