/*
 * Builds a section's ability chests from their records: each is made, put in place, initialised
 * with its section and record, then tracked.
 */
#include "level/objects/placed/AbilityAssignChest.h"

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void AbilityAssignChest::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.AbilityAssignChestData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::AbilityAssignChest), "ability chest", "");
    // A failed make drops just this chest, and the loop goes on.
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<AbilityAssignChest>(*go);
    o.Init(placing.section, r);
    placing.objects.Track(o);
  }
}

}  // namespace Quenzo
