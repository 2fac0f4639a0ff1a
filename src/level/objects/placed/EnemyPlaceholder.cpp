/*
 * Builds enemy slots from the section's records outside play, under the section's enemies where it
 * has them, and finds them again by searching under that same parent.
 */
#include "level/objects/placed/EnemyPlaceholder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void EnemyPlaceholder::Init(const EnemyPlaceholderData& data) { _data = data; }

void EnemyPlaceholder::PlaceAll(ObjectPlacing& placing) {
  // In play, or without a section, the records stay plain data and no object is made.
  if (!placing.section || placing.section->_isPlaying) return;
  LevelSectionEnemies* enemies = placing.section->Enemies();
  for (const auto& r : placing.data.EnemyPlaceholderData) {
    // Under the enemies, where they are collected again.
    auto* go = engine::GameObject::Create("EnemyPlaceholder", enemies ? &enemies->transform() : placing.parent);
    ObjectPlacing::Put(*go, r.LocalPosition, r.LocalRotation);
    auto& o = ObjectPlacing::Ensure<EnemyPlaceholder>(*go);
    o.Init(placing.section, r);
    placing.objects.Track(o);
  }
}

// Looks only under the enemies' transform, the parent PlaceAll prefers; without an owner or
// enemies nothing is collected.
void CollectEnemyPlaceholders(LevelSectionObjects& objects) {
  if (LevelSection* owner = objects._levelSection.Get())
    if (LevelSectionEnemies* enemies = owner->Enemies())
      objects.Collect<EnemyPlaceholder>(false, &enemies->transform());
}

}  // namespace Quenzo
