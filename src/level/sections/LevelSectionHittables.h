#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace Quenzo {

class HittableDynamic;
class LevelSection;
class LevelSectionData;

// The free-standing hittables of a section; their creation from records comes with the
// hittables' own work.
class LevelSectionHittables : public engine::Component {
 public:
  engine::Ref<LevelSection> _levelSection;
  std::vector<engine::Ref<HittableDynamic>> _hittables;

  const std::vector<engine::Ref<HittableDynamic>>& Hittables() const { return _hittables; }
  void DestroyEverything();
  virtual void Activate(const LevelSectionData& record) { (void)record; }
  void FindHittables();
  HittableDynamic* GetAliveHittableAtXZPositionLocal(int x, int z) const;
  HittableDynamic* GetAliveHittableAtGridPositionLocal(int x, int y, int z) const;
};

}  // namespace Quenzo
