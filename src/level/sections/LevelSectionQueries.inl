#pragma once
#include <type_traits>

#include "level/objects/Brick.h"
#include "level/objects/HittableDynamic.h"
#include "level/sections/BoardEnemy.h"

namespace Quenzo {

// Which lists a query of type T searches: bricks, enemies, free hittables.
template <class T>
constexpr bool LevelSectionSearchesBricks() {
  return std::is_base_of_v<T, Brick>;
}
template <class T>
constexpr bool LevelSectionSearchesEnemies() {
  return std::is_same_v<T, Hittable> || std::is_base_of_v<BoardEnemy, T>;
}
template <class T>
constexpr bool LevelSectionSearchesHittables() {
  return std::is_base_of_v<T, HittableDynamic>;
}

template <class T>
T* LevelSection::GetClosestDamageable(engine::Vector3 position, bool prioritizeUntargetedDamageables,
                                      bool ignoreSpecial) const {
  return static_cast<T*>(ClosestDamageable(position, prioritizeUntargetedDamageables, ignoreSpecial,
                                           LevelSectionSearchesBricks<T>(), LevelSectionSearchesEnemies<T>(),
                                           LevelSectionSearchesHittables<T>()));
}

template <class T>
T* LevelSection::GetClosestDamageableZ() const {
  return static_cast<T*>(ExtremeZ(true, LevelSectionSearchesBricks<T>(), LevelSectionSearchesEnemies<T>(),
                                  LevelSectionSearchesHittables<T>()));
}

template <class T>
T* LevelSection::GetFurthestDamageableZ() const {
  return static_cast<T*>(ExtremeZ(false, LevelSectionSearchesBricks<T>(), LevelSectionSearchesEnemies<T>(),
                                  LevelSectionSearchesHittables<T>()));
}

template <class T>
T* LevelSection::GetHighestDamageableYInsideOrOutsideSection() const {
  return static_cast<T*>(
      HighestY(LevelSectionSearchesBricks<T>(), LevelSectionSearchesEnemies<T>(), LevelSectionSearchesHittables<T>()));
}

}  // namespace Quenzo
