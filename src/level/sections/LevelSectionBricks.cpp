#include "level/sections/LevelSectionBricks.h"

#include <algorithm>

#include "config/BrickConfig.h"
#include "engine/core/Transform.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionPathfinding.h"

namespace Quenzo {

int LevelSectionBricks::GetHeightAtXZPositionLocal(int x, int z) const {
  int height = 0;
  while (height < 10 && GetBrickAtGridPositionLocal({x, height, z})) ++height;
  return height;
}

bool LevelSectionBricks::IsEnvironmentBrickAtXZPositionLocal(int x, int z) const {
  for (auto& ref : _bricksInsideSection) {
    Brick* brick = ref.Get();
    if (!brick || !brick->_brickConfig || brick->_brickConfig->Type != BrickType::Enviroment) continue;
    const auto cell = brick->GridPosition();
    if (cell.x == x && cell.z == z) return true;
  }
  return false;
}

Brick* LevelSectionBricks::GetBrickAtGridPositionLocal(engine::Vector3Int cell) const {
  for (auto& ref : _bricksInsideSection) {
    Brick* brick = ref.Get();
    if (brick && brick->Alive() && brick->GridPosition() == cell) return brick;
  }
  return nullptr;
}

void LevelSectionBricks::AddOrUpdateBrickInLevelAtGridPositionLocal(Brick& brick, engine::Vector3Int cell,
                                                                    bool refreshBounds) {
  const bool inside = std::any_of(_bricksInsideSection.begin(), _bricksInsideSection.end(),
                                  [&](const engine::Ref<Brick>& b) { return b.Get() == &brick; });
  if (inside && refreshBounds) {
    brick.RefreshBounds();
  } else if (!inside) {
    brick.transform().SetLocalPosition(cell.ToVector3());
    _bricksInsideSection.emplace_back(&brick);
  }
  if (auto* section = _levelSection.Get())
    if (auto* pathfinding = section->_levelSectionPathfinding.Get()) pathfinding->UpdatePathfindingForDamageable(brick);
  std::erase_if(_bricksOutsideSection, [&](const engine::Ref<Brick>& b) { return b.Get() == &brick; });
}

}  // namespace Quenzo
