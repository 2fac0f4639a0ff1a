/*
 * Summons a whole brick formation from a config asset. Entry loads it and gathers candidate cells;
 * the routine settles on a centre, the spawner returns the formation's bricks that can enter
 * around it, and SpawnFormationEntries takes over from there. A missing formation or an exception
 * ends in SendFinished, while a routine that finds nothing to place goes to LaunchSharedEnd.
 */
#include "enemies/actions/SpellSpawnBricksInFormation.h"

#include <algorithm>
#include <exception>
#include <map>
#include <stdexcept>

#include "config/BattleFormationConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigAssets.h"
#include "config/DamageablePrefab.h"
#include "enemies/Enemy.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionSpawner.h"

namespace Quenzo {

// The map is static, so spells share the loaded formations, which stay in memory until the program
// ends. A name that fails to load leaves its slot empty and is tried again on the next call.
std::shared_ptr<BattleFormationConfig> SpellFormation(const std::string& name) {
  static std::map<std::string, std::shared_ptr<BattleFormationConfig>> loaded;
  if (name.empty()) return nullptr;
  auto& slot = loaded[name];
  if (!slot) slot = LoadConfigAsset<BattleFormationConfig>(name);
  return slot;
}

void SpellSpawnBricksInFormation::BindInputs(platform::ActionInputs& inputs) {
  BindShared(inputs);
  inputs.Choice("SpawnPositionBounds", SpawnPositionBounds,
                {"PlayableArea", "BottomHalfPlayableArea", "TopHalfPlayableArea", "TopThirdPlayableArea",
                 "MiddleThirdPlayableArea", "BottomThirdPlayableArea"},
                0);
  inputs.Asset("BattleFormationConfigToUse", BattleFormationConfigToUse, false);
  inputs.Bool("BricksCanRoll", BricksCanRoll, false);
  inputs.Bool("AllowBricksOnLine", AllowBricksOnLine, true);
  inputs.Bool("SpawnBehindEnemy", SpawnBehindEnemy, false);
  inputs.Bool("CentreFormationToSection", CentreFormationToSection, false);
}

void SpellSpawnBricksInFormation::OnEnter() {
  BeginCast("[SpellSpawnBricksInFormation] ENTER");
  _formation = SpellFormation(BattleFormationConfigToUse.id);
  if (!_formation) {
    engine::Log::Error("[SpellSpawnBricksInFormation] No formation '" + BattleFormationConfigToUse.id +
                       "' to summon; the spell ends");
    SendFinished();
    return;
  }
  SpawnWithinBounds();
}

void SpellSpawnBricksInFormation::SpawnWithinBounds() {
  try {
    LevelSectionSpawner* spawner = Spawner();
    if (!spawner) throw std::runtime_error("the caster stands on no section with a spawner");
    std::vector<engine::Vector3Int> cells = spawner->GetPotentialGridPositionsWithinBounds(
        static_cast<LevelSectionBounds::BoundsArea>(SpawnPositionBounds), StackMode == 0, AllowBricksOnLine.Get());
    // The routine gets its own shared pointer, so the formation stays alive while it waits, even
    // if _formation changes.
    StartRoutine(SpawnBricksInFormation(std::move(cells), _formation));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[SpellSpawnBricksInFormation] Fatal error in SpawnWithinBounds: ") + e.what());
    SendFinished();
  }
}

engine::Routine SpellSpawnBricksInFormation::SpawnBricksInFormation(std::vector<engine::Vector3Int> cells,
                                                                    std::shared_ptr<BattleFormationConfig> formation) {
  LevelSection* section = CasterSection();
  LevelSectionSpawner* spawner = Spawner();
  Enemy* caster = OwnEnemy();
  if (cells.empty() || !section || !spawner || !caster || !formation) {
    LaunchSharedEnd();
    co_return;
  }
  engine::Vector3Int centre;
  if (CentreFormationToSection.Get()) {
    // The y of the grid size serves as depth along z, and halves round down: 7 by 10 gives (3, 0,
    // 5).
    centre = {section->GridSize().x / 2, 0, section->GridSize().y / 2};
  } else {
    // As the casters were tuned: the last candidate is never the centre.
    const int last = std::max(1, static_cast<int>(cells.size()) - 1);
    // With 5 cells `last` is 4; with a single cell it is held at 1, so that cell can still be
    // drawn.
    centre = cells[engine::Random::Range(0, last)];
  }
  // Replaces only the row and keeps x and height: a caster in row 6 puts the centre in row 5.
  if (SpawnBehindEnemy.Get()) centre.z = caster->GridPosition().z - 1;
  const auto stack = static_cast<LevelSectionSpawner::StackMode>(StackMode);
  const std::vector<LevelSectionSpawner::FormationBrick> entries =
      spawner->GetSafeBricksClearToEnterFromFormation(*formation, centre, stack);
  // Tested before the effects, so a formation without room plays none.
  if (entries.empty()) {
    LaunchSharedEnd();
    co_return;
  }
  PlaySummonEffectsAndAnimations();
  auto raise = SpawnFormationEntries(entries, "SpellSpawnBricksInFormation", BricksCanRoll.Get(), false);
  co_await raise;
}

}  // namespace Quenzo
