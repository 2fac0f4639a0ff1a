#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Quenzo {

class Enemy;

// The enemy container of a section.
class LevelSectionEnemies : public engine::Component {
 public:
  std::vector<engine::Ref<Enemy>> _enemiesInsideSection;
  std::vector<engine::Ref<Enemy>> _enemiesOutsideSection;

  // Every alive enemy inside the board recomputes its path.
  virtual void RefreshEnemyPathfinding() {}
};

}  // namespace Quenzo
