#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Quenzo {

class Hittable;

// The enemy container of a section. It holds enemies as hittables, so the section needs
// nothing of the enemy kinds.
class LevelSectionEnemies : public engine::Component {
 public:
  std::vector<engine::Ref<Hittable>> _enemiesInsideSection;
  std::vector<engine::Ref<Hittable>> _enemiesOutsideSection;

  // Every alive enemy inside the board recomputes its path.
  virtual void RefreshEnemyPathfinding() {}
};

}  // namespace Quenzo
