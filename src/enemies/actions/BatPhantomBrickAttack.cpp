/*
 * Replaces the caster's earlier phantom bricks with new ones. The routine kills the old bricks,
 * picks cells and creates an entry effect for each, then plays the attack clip and starts the
 * effects one frame after another. Finally it hands the bricks to EnemySummonedBricks, so that the
 * next cast or the enemy's death can remove them. FinishedEvent comes last, or early when no cell
 * was usable.
 */
#include "enemies/actions/BatPhantomBrickAttack.h"

#include <string>

#include "combat/BattleServices.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "enemies/EnemyMovementTools.h"
#include "enemies/EnemySummonedBricks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionSpawner.h"
#include "level/sections/SpawnEffectBase.h"
#include "platform/pathfinding/PathFollower.h"

namespace Quenzo {

bool BatPhantomBrickAttack::LeavesRoomBeneath(int sizeX, int sizeZ) {
  // The last clause catches 2 × 2, which passes the first two; 1 × 3 already fails on its longer
  // side.
  return !(sizeX > 2 || sizeZ > 2 || (sizeX >= 2 && sizeZ >= 2));
}

void BatPhantomBrickAttack::BindInputs(platform::ActionInputs& inputs) {
  inputs.Plain("SpawnEffect", SpawnEffect, std::string());
  inputs.Asset("BrickToSpawn", BrickToSpawn, true);
  inputs.Event("FinishedEvent", FinishedEvent);
}

void BatPhantomBrickAttack::OnEnter() {
  Enemy* enemy = OwnEnemy();
  if (!enemy) return;
  // A dead caster only loses its bricks: no routine starts and no event is raised.
  if (!enemy->Alive()) {
    EnemySummonedBricks::KillSummonedBricksOf(*enemy);
    return;
  }
  // One cast at a time: a routine left from an earlier entry is stopped before the new one starts.
  if (_routine.IsRunning()) {
    engine::Log::Error("[BatPhantomBrickAttack] The routine handle is still set on '" + enemy->name() + "'");
    StopRoutine(_routine);
  }
  _routine = StartRoutine(SpawnPhantomBricksRoutine());
}

void BatPhantomBrickAttack::OnExit() {
  if (Enemy* enemy = OwnEnemy()) {
    // Leaving the state also halts the agent and drops its path, so the enemy does not carry on
    // along it.
    enemy->StopAgent();
    if (auto* ai = enemy->AI()) ai->SetPath(nullptr);
  }
  StopRoutine(_routine);
}

engine::Routine BatPhantomBrickAttack::SpawnPhantomBricksRoutine() {
  Enemy* enemy = OwnEnemy();
  LevelSection* section = enemy ? enemy->Section() : nullptr;
  LevelSectionSpawner* spawner = section ? section->Spawner() : nullptr;
  // Old bricks go before new cells are drawn, and they go even if this cast then raises nothing.
  EnemySummonedBricks::KillSummonedBricksOf(*enemy);
  std::vector<engine::Ref<SpawnEffectBase>> effects;
  bool recorded = false;
  if (spawner && section->Bricks()) {
    const auto* game = ConfigFinder::Game();
    const int attempts = Attempts(game && game->NewMetaMode());
    for (int i = 0; i < attempts; ++i) {
      const engine::Vector3Int cell = spawner->GetRandomFreeSpotInPlayableAreaLocal();
      bool spent = false;
      for (Brick* standing : section->Bricks()->GetAliveBricksInsideSectionAtXZPositionLocal(cell.x, cell.z)) {
        const engine::BoundsInt box = standing->DamageableBounds();
        // Only bricks resting on the floor count, because the new brick goes in at height 0. One
        // large brick is enough to rule the cell out.
        if (box.position.y == 0 && !LeavesRoomBeneath(box.size.x, box.size.z)) spent = true;
      }
      // The attempt is lost, not repeated: with five attempts and two spent cells, three bricks
      // are raised.
      if (spent) continue;
      SpawnEffectBase* effect = spawner->SpawnDamageableInSectionWithSpawnEffectAtGridPositionLocal(
          engine::TemplateRef{SpawnEffect}, BrickToSpawn.id, 1.0f, {cell.x, 0, cell.z}, SpawnMode::FromGround,
          LevelSectionSpawner::StackMode::StackBelow, true);
      effects.emplace_back(effect);
      recorded = true;
    }
  }
  // With no cell used, the clip, the wait and the sound are skipped and the graph moves on at
  // once.
  if (!recorded) {
    _routine.Reset();
    Raise(FinishedEvent);
    co_return;
  }
  if (auto* body = OwnAnimated()) body->PlayClip(EnemyClips::cAttackClip, 0.5f);
  auto windUp = engine::WaitForSeconds(0.5f);
  co_await windUp;
  Battle::PlaySound("SummonPhantomBrick");
  for (auto& ref : effects) {
    SpawnEffectBase* effect = ref.Get();
    if (!effect) continue;
    // Noted before the frame's wait, so the brick is still recorded if its effect disappears
    // meanwhile.
    if (Brick* brick = effect->AssignedBrick()) _summonedBricks.push_back(brick);
    auto frame = engine::NextFrame{};
    co_await frame;
    // Looked up again because the effect may have gone during that frame. The routine runs on the
    // effect, so stopping this action's own routine does not cut it short.
    if (SpawnEffectBase* still = ref.Get()) still->StartRoutine(still->SpawnBrickEffect(0.5f));
  }
  if (Enemy* caster = OwnEnemy()) {
    engine::Log::Info("[BatPhantomBrickAttack] '" + caster->name() + "' raised " +
                      std::to_string(_summonedBricks.size()) + " phantom bricks");
    EnemySummonedBricks::Of(*caster).AddSummonedBricksFromEnemy(_summonedBricks);
  }
  // Emptied so that the next cast does not list these bricks again.
  _summonedBricks.clear();
  // Cleared before the event, so that OnExit finds no running routine to stop if the event leaves
  // the state.
  _routine.Reset();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
