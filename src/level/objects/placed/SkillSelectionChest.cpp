/*
 * Builds skill selection chests from a section's records. Each chest is initialised with the
 * section as well as its record, and is tracked only after that, so the section's objects receive
 * it with its data set.
 */
#include "level/objects/placed/SkillSelectionChest.h"

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void SkillSelectionChest::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.SkillSelectionChestData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::SkillSelectionChest), "skill selection chest", "");
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<SkillSelectionChest>(*go);
    o.Init(placing.section, r);
    placing.objects.Track(o);
  }
}

}  // namespace Quenzo
