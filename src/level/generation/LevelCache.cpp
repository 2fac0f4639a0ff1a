/*
 * Snapshots a level's cells into two flat tables, so that brick type and removability can be
 * looked up without going through the sections again. UpdateCache fills both tables from the level
 * and its active sections, and the lookups then read them with an index worked out from the
 * level's present width. Init must come first: without a level the update stops early and the
 * width is 0. Coordinates given to the lookups count from the corner of the environment bounds,
 * not from the world origin.
 */
#include "level/generation/LevelCache.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "level/generation/Level.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"

namespace Quenzo {

void LevelCache::Init(Level* level) {
  _level = level;
  _cacheReady = false;
}

int LevelCache::Width() const { return _level ? _level->EnviromentBounds().size.x : 0; }

void LevelCache::UpdateCache() {
  engine::Log::Info("Updating Level cache..");
  Level* level = _level.Get();
  if (!level) return;
  const engine::BoundsInt env = level->EnviromentBounds();
  const int width = env.size.x;
  const int depth = env.size.z;
  const size_t cells = width > 0 && depth > 0 ? static_cast<size_t>(width) * static_cast<size_t>(depth) : 0;
  std::vector<int> types(cells, static_cast<int>(EnviromentBrickType::Solid));
  // The level is asked with useCache false, because the table it could answer from is the one
  // being rebuilt here.
  for (int x = 0; x < width; ++x)
    for (int z = 0; z < depth; ++z)
      types[static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(width)] =
          level->GetWorldCellType(env.position.x + x, env.position.z + z, false);
  std::vector<bool> removeable(cells, false);
  for (const auto& ref : level->LevelSections()) {
    const LevelSection* section = ref.Get();
    if (!section || !section->gameObject().activeInHierarchy()) continue;
    const engine::Vector3Int origin = section->WorldCell();
    const engine::Vector2Int grid = section->GridSize();
    for (int dx = 0; dx < grid.x; ++dx)
      for (int dz = 0; dz < grid.y; ++dz) {
        const engine::Vector3Int cell{origin.x + dx, 0, origin.z + dz};
        auto brick = section->GetEnviromentBrickDataFromWorldCellPosition(cell);
        if (!brick) continue;
        // World cells become table cells by subtracting the bounds' origin: with an origin of -20,
        // world x 3 is column 23.
        const int x = cell.x - env.position.x;
        const int z = cell.z - env.position.z;
        // Without this test an x equal to the width would land in column 0 of the next row.
        if (x < 0 || z < 0 || x >= width || z >= depth) continue;
        removeable[static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(width)] =
            brick->IsRemoveableOnComplete;
      }
  }
  // Both tables are filled as locals and moved in together, so a lookup made during the fill still
  // reads the old pair.
  _brickTypeArray = std::move(types);
  _removeable = std::move(removeable);
  engine::Log::Info("Level Cache updated, cache ready.");
  _cacheReady = true;
}

// A table older than the level's bounds is read with the new width; what falls outside it
// answers as solid ground rather than reading past the table.
int LevelCache::GetEnviromentBrickTypeAtPosition(int x, int z) const {
  const long index = static_cast<long>(x) + static_cast<long>(z) * Width();
  if (index < 0 || index >= static_cast<long>(_brickTypeArray.size()))
    return static_cast<int>(EnviromentBrickType::Solid);
  return _brickTypeArray[static_cast<size_t>(index)];
}

bool LevelCache::IsPositionOpen(int x, int z) const {
  const int type = GetEnviromentBrickTypeAtPosition(x, z);
  return type == static_cast<int>(EnviromentBrickType::Free) ||
         type == static_cast<int>(EnviromentBrickType::LiquidFlow);
}

bool LevelCache::IsCellRemoveable(int x, int z) const {
  const long index = static_cast<long>(x) + static_cast<long>(z) * Width();
  if (index < 0 || index >= static_cast<long>(_removeable.size())) return false;
  return _removeable[static_cast<size_t>(index)];
}

}  // namespace Quenzo
