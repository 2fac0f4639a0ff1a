/*
 * Builds the section's generic buildables, looking up each record's prefab in the spawnables
 * catalogue by id, and collects those already in the scene.
 */
#include "level/objects/placed/GenericBuildablePlacing.h"

#include "config/AllSpawnablesConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/Buildable.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void PlaceGenericBuildables(ObjectPlacing& placing) {
  for (const auto& r : placing.data.GenericBuildableData) {
    // A record without an id is looked up and reported under the empty string.
    const std::string id = r.ID.value_or("");
    auto* go = placing.Make(
        placing.spawnables ? ObjectPlacing::Of(placing.spawnables->GetGenericBuildableFromID(id)) : nullptr,
        "generic buildable", id);
    // One record that yields no object is skipped; the rest are still built.
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<GenericBuildable>(*go);
    o.Init(r);
    placing.objects.Track(o);
  }
}

void CollectGenericBuildables(LevelSectionObjects& objects) { objects.Collect<GenericBuildable>(false); }

}  // namespace Quenzo
