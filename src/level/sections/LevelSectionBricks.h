#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

class Brick;
class LevelSection;

// The brick container of a section; its transform is the parent of the section's bricks.
class LevelSectionBricks : public engine::Component {
 public:
  engine::Ref<LevelSection> _levelSection;
  std::vector<engine::Ref<Brick>> _bricksInsideSection;
  std::vector<engine::Ref<Brick>> _bricksOutsideSection;

  // Alive bricks stacked from level 0 of the column, up to the first empty level, at most 10.
  int GetHeightAtXZPositionLocal(int x, int z) const;
  virtual bool IsEnvironmentBrickAtXZPositionLocal(int x, int z) const;
  // The alive brick inside the board at that cell, or none.
  Brick* GetBrickAtGridPositionLocal(engine::Vector3Int cell) const;
  // Refreshes a brick already inside (when asked), else enters it at the cell; then takes
  // it off the bricks outside.
  virtual void AddOrUpdateBrickInLevelAtGridPositionLocal(Brick& brick, engine::Vector3Int cell, bool refreshBounds);
};

}  // namespace Quenzo
