#pragma once
#include <vector>

namespace Quenzo {

// A quest's levels as rows of icons. In a quest the rows hold six icons each and run in
// snake order; outside one every icon shares the first grid, which wraps by its width.
class LevelProgressIcons {
 public:
  static constexpr int cIconsPerRow = 6;

  struct Grid {
    // The number the grid's parent is named with: 0, then 2, 3, 4 ...
    int rowNumber = 0;
    bool startsUpperRight = false;
    float topInset = 0;
    int icons = 0;
  };
  static std::vector<Grid> Layout(int levelCount, bool inQuest);
};

}  // namespace Quenzo
