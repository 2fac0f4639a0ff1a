#include "screens/menu/LevelProgressIcons.h"

namespace Quenzo {

std::vector<LevelProgressIcons::Grid> LevelProgressIcons::Layout(int levelCount, bool inQuest) {
  std::vector<Grid> grids(1);
  int rowCounter = 1;
  for (int i = 0; i < levelCount; ++i) {
    if (inQuest && i > 0 && i % cIconsPerRow == 0) {
      ++rowCounter;
      Grid grid;
      grid.rowNumber = rowCounter;
      // Only the second row is pulled up under the first.
      grid.topInset = rowCounter == 2 ? -91.0f : 0.0f;
      grids.push_back(grid);
    }
    if (inQuest && rowCounter % 2 == 0) grids.back().startsUpperRight = true;
    ++grids.back().icons;
  }
  return grids;
}

}  // namespace Quenzo
