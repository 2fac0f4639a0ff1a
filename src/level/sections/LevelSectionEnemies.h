#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

class Hittable;
class LevelSection;
class LevelSectionData;

// The enemy container of a section. Creating enemies from records and their turns come
// with the enemies' own work; the board asks it the questions below.
class LevelSectionEnemies : public engine::Component {
 public:
  engine::Ref<LevelSection> _levelSection;
  std::vector<engine::Ref<Hittable>> _enemiesInsideSection;
  std::vector<engine::Ref<Hittable>> _enemiesOutsideSection;

  const std::vector<engine::Ref<Hittable>>& EnemiesInsideSection() const { return _enemiesInsideSection; }
  const std::vector<engine::Ref<Hittable>>& EnemiesOutsideSection() const { return _enemiesOutsideSection; }
  bool HasEnemies() const { return !_enemiesInsideSection.empty() || !_enemiesOutsideSection.empty(); }
  // An alive enemy, inside or outside, that is needed for completion.
  bool HasAliveEnemies() const;

  void DestroyEverything();
  // Enemy creation from records belongs to the enemies' work; a plain board creates none.
  virtual void CreateFromData(const LevelSectionData& record) { (void)record; }
  void AddEnemy(Hittable& enemy);
  std::vector<Hittable*> GetAliveEnemiesInsideSectionAtXZPositionLocal(int x, int z) const;
  Hittable* GetAliveEnemyInsideSectionAtGridPositionLocal(engine::Vector3Int cell) const;
  // Alive inside enemies whose cell lies on top of the box (its x and z, one level above).
  std::vector<Hittable*> GetAliveEnemiesOnTopOfBoundsInt(const engine::BoundsInt& box) const;
  // Every alive enemy inside the board recomputes its path.
  virtual void RefreshEnemyPathfinding() {}
};

}  // namespace Quenzo
