#include "level/sections/LevelSectionEnemies.h"

#include <algorithm>

#include "combat/Hittable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/sections/GridBox.h"

namespace Quenzo {

bool LevelSectionEnemies::HasAliveEnemies() const {
  for (const auto* list : {&_enemiesInsideSection, &_enemiesOutsideSection})
    for (const auto& ref : *list)
      if (ref && ref->Alive() && ref->IsNeededForComplete()) return true;
  return false;
}

void LevelSectionEnemies::DestroyEverything() {
  while (transform().childCount() > 0) engine::DestroyImmediate(&transform().GetChild(0)->gameObject());
}

void LevelSectionEnemies::AddEnemy(Hittable& enemy) {
  std::erase_if(_enemiesOutsideSection, [&](const engine::Ref<Hittable>& e) { return e.Get() == &enemy; });
  if (std::none_of(_enemiesInsideSection.begin(), _enemiesInsideSection.end(),
                   [&](const engine::Ref<Hittable>& e) { return e.Get() == &enemy; }))
    _enemiesInsideSection.emplace_back(&enemy);
}

std::vector<Hittable*> LevelSectionEnemies::GetAliveEnemiesInsideSectionAtXZPositionLocal(int x, int z) const {
  std::vector<Hittable*> out;
  for (const auto& ref : _enemiesInsideSection)
    if (Hittable* e = ref.Get(); e && e->Alive() && e->GridPosition().x == x && e->GridPosition().z == z)
      out.push_back(e);
  return out;
}

Hittable* LevelSectionEnemies::GetAliveEnemyInsideSectionAtGridPositionLocal(engine::Vector3Int cell) const {
  for (const auto& ref : _enemiesInsideSection)
    if (Hittable* e = ref.Get(); e && e->Alive() && e->GridPosition() == cell) return e;
  return nullptr;
}

std::vector<Hittable*> LevelSectionEnemies::GetAliveEnemiesOnTopOfBoundsInt(const engine::BoundsInt& box) const {
  std::vector<Hittable*> out;
  const engine::Vector3Int lo = GridBox::Low(box), hi = GridBox::High(box);
  for (const auto& ref : _enemiesInsideSection) {
    Hittable* e = ref.Get();
    if (!e || !e->Alive()) continue;
    const engine::Vector3Int c = e->GridPosition();
    if (c.x >= lo.x && c.x < hi.x && c.z >= lo.z && c.z < hi.z && c.y == hi.y) out.push_back(e);
  }
  return out;
}

}  // namespace Quenzo
