#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

class Hittable;

// The walkable grid of a section. Without a graph both updates do nothing.
class LevelSectionPathfinding : public engine::Component {
 public:
  virtual void UpdatePathfindingForDamageable(Hittable& hittable) { (void)hittable; }
  virtual void ScanGraphWithinBounds(const engine::Bounds& bounds) { (void)bounds; }
};

}  // namespace Quenzo
