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

// The ground of a section; built by the environment's own work, which also fills in what
// a won battle does to it.
class LevelSectionEnviroment : public engine::Component {
 public:
  virtual ~LevelSectionEnviroment() = default;
  // The invisible walls that close the play area during the battle.
  virtual bool HasContainingColliders() const { return false; }
  virtual void SetContainingCollidersActiveState(bool active) { (void)active; }
  // Lowers and hides the ground parts that only stand during the battle.
  virtual void HideRemoveableEnviroment() {}
};

// The neighbouring sections; filled by the level's own work.
class LevelSectionConnections : public engine::Component {};

}  // namespace Quenzo
