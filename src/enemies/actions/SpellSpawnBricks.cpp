/*
 * Casts a spell that places up to CountToSpawn bricks on random cells. Entry asks the section's
 * spawner for candidate cells, drops those behind the caster and hands the rest to a routine,
 * which filters them for large bricks, plays the summon effects and spawns one brick after
 * another. The ways out before the first spawn call SendFinished themselves, while a run that
 * reaches the spawning ends through LaunchSharedEnd.
 */
#include "enemies/actions/SpellSpawnBricks.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "config/BrickConfig.h"
#include "config/DamageablePrefab.h"
#include "enemies/Enemy.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "level/objects/Brick.h"
#include "level/sections/GridBox.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionSpawner.h"

namespace Quenzo {

void SpellSpawnBricks::BindInputs(platform::ActionInputs& inputs) {
  BindShared(inputs);
  inputs.Asset("BrickConfigToSpawn", BrickConfigToSpawn, true);
  inputs.Choice("SpawnPositionMode", SpawnPositionMode,
                {"PlayableArea", "BottomHalfPlayableArea", "TopHalfPlayableArea", "TopThirdPlayableArea",
                 "MiddleThirdPlayableArea", "BottomThirdPlayableArea"},
                0);
  inputs.Int("CountToSpawn", CountToSpawn, 1);
  inputs.Bool("BricksCanRoll", BricksCanRoll, true);
  inputs.Bool("AllowBricksOnLine", AllowBricksOnLine, true);
}

void SpellSpawnBricks::OnEnter() {
  BeginCast("[SpellSpawnBricks] ENTER");
  SpawnInFrontWithinBounds();
}

void SpellSpawnBricks::SpawnInFrontWithinBounds() {
  try {
    LevelSectionSpawner* spawner = Spawner();
    Enemy* caster = OwnEnemy();
    // Thrown so that the handler below logs it and still finishes the spell.
    if (!spawner || !caster) throw std::runtime_error("the caster stands on no section with a spawner");
    std::vector<engine::Vector3Int> cells = spawner->GetPotentialGridPositionsWithinBounds(
        static_cast<LevelSectionBounds::BoundsArea>(SpawnPositionMode), StackMode != 0, AllowBricksOnLine.Get());
    const int worldRow = CasterSection()->WorldCell().z;
    const float casterZ = caster->transform().position().z;
    // Cells count from the section, the caster stands in the world, so the section's row is added
    // first. With worldRow 20 and the caster at z 25.5, a cell at z 5 stays (25) and one at z 6
    // goes (26).
    std::erase_if(cells, [&](engine::Vector3Int c) { return static_cast<float>(c.z + worldRow) > casterZ; });
    StartRoutine(SpawnBricksWithinRandomPositions(std::move(cells)));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[SpellSpawnBricks] Fatal error in SpawnInFrontWithinBounds: ") + e.what());
    SendFinished();
  }
}

engine::Routine SpellSpawnBricks::SpawnBricksWithinRandomPositions(std::vector<engine::Vector3Int> cells) {
  const DamageablePrefab* prefab = Template(BrickConfigToSpawn.id, "SpellSpawnBricks");
  LevelSectionSpawner* spawner = Spawner();
  LevelSection* section = CasterSection();
  if (!prefab || !spawner || !section) {
    SendFinished();
    co_return;
  }
  const engine::Vector3Int size = spawner->FootprintOf(*prefab);
  // For bricks wider or deeper than one cell, the whole footprint is checked, with the candidate
  // as its lowest corner: each cell must lie in the playable area and hold no living brick or
  // enemy. A size of (2, 1, 1) at (3, 0, 4) tests (3, 0, 4) and (4, 0, 4).
  if ((size.x > 1 || size.z > 1) && size.x >= 1) {
    const LevelSectionBricks* bricks = section->Bricks();
    const LevelSectionEnemies* enemies = section->Enemies();
    auto blocked = [&](engine::Vector3Int c) {
      for (int dx = 0; dx < size.x; ++dx)
        for (int dz = 0; dz < size.z; ++dz)
          for (int dy = 0; dy < size.y; ++dy) {
            const engine::Vector3Int cell{c.x + dx, c.y + dy, c.z + dz};
            if (!spawner->CheckFootprintIsWithinPlayableArea({1, 1, 1}, cell)) return true;
            if (bricks)
              for (const auto& ref : bricks->BricksInsideSection())
                if (const Brick* b = ref.Get(); b && b->Alive() && GridBox::Contains(b->DamageableBounds(), cell))
                  return true;
            if (enemies)
              for (const auto& ref : enemies->EnemiesInsideSection())
                if (const Hittable* e = ref.Get(); e && e->Alive() && e->GridPosition() == cell) return true;
          }
      return false;
    };
    std::erase_if(cells, blocked);
  }
  // A full board is a state of play, not a fault: the spell casts nothing.
  if (cells.empty()) {
    engine::Log::Warning(
        "[SpellSpawnBricks] FAILED to find destination to spawn brick.. perhaps the search radius is too small?");
    SendFinished();
    co_return;
  }
  PlaySummonEffectsAndAnimations();
  // No more bricks than cells: a count of 5 with 3 cells left is cut to 3.
  const int count = std::min(CountToSpawn.Get(), static_cast<int>(cells.size()));
  const std::string id = prefab->BrickConfig ? prefab->BrickConfig->ID : BrickConfigToSpawn.id;
  for (int n = 0; n < count && !cells.empty(); ++n) {
    const engine::Vector3Int chosen = cells[engine::Random::Range(0, static_cast<int>(cells.size()))];
    // The spawner may be gone with its section while this waited.
    spawner = Spawner();
    if (!spawner) break;
    SpawnEffectBase* effect = spawner->SpawnDamageableInSectionWithSpawnEffectAtGridPositionLocal(
        engine::TemplateRef{SpawnEffect}, id, DrawBrickHealth(), chosen, static_cast<Quenzo::SpawnMode>(SpawnMode),
        static_cast<LevelSectionSpawner::StackMode>(StackMode), !BricksCanRoll.Get());
    // The delay is taken only when the entry has started; otherwise the loop goes straight on to
    // the next brick.
    if (StartBrickEntry(effect)) {
      auto wait = engine::WaitForSeconds(DelayBetweenEachSpawn.Get());
      co_await wait;
    }
    // Takes out the cells the new brick covers, at whatever height: size (2, 1, 1) on (3, 0, 4)
    // removes x 3 and 4 in row 4. The equality test removes the chosen cell whatever the size, so
    // the list shrinks on each pass.
    std::erase_if(cells, [&](engine::Vector3Int c) {
      return c == chosen ||
             (c.x >= chosen.x && c.x <= chosen.x + size.x - 1 && c.z >= chosen.z && c.z <= chosen.z + size.z - 1);
    });
  }
  // Also reached when the spawner went away midway, so a broken-off cast still ends.
  LaunchSharedEnd();
}

}  // namespace Quenzo
