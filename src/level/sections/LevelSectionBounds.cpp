#include "level/sections/LevelSectionBounds.h"

#include "level/sections/LevelSection.h"

namespace Quenzo {

void LevelSectionBounds::GenerateBounds(const LevelSection& section) {
  const engine::Vector2Int grid = section._gridSize;
  _playableAreaBoundsIntLocal = {{0, 0, 0}, {grid.x, cSectionHeight, grid.y}};
  const engine::Vector3 size(static_cast<float>(grid.x), static_cast<float>(cSectionHeight),
                             static_cast<float>(grid.y));
  _playableAreaBoundsLocal = engine::Bounds(size * 0.5f - engine::Vector3(0.5f, 0.5f, 0.5f), size);
  _fullSectionBoundsIntWorld = {section.WorldCell(), {grid.x, cSectionHeight, grid.y}};
}

}  // namespace Quenzo
