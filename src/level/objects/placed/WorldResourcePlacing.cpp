/*
 * Builds world resource pickups from a section's records and has the section's objects collect
 * them. The record's ID leads to a resource, which supplies the prefab and then initialises the
 * pickup.
 */
#include "level/objects/placed/WorldResourcePlacing.h"

#include "config/AllSpawnablesConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/objects/WorldResource.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void PlaceWorldResources(ObjectPlacing& placing) {
  for (const auto& r : placing.data.WorldResources) {
    // Skipping here keeps a pickup already taken from returning when the section is built again.
    if (r.IsCollected) continue;
    const std::string id = r.ResourceID.value_or("");
    // Without a spawnables config the resource is null, and so is the template handed to Make.
    auto resource = placing.spawnables ? placing.spawnables->GetResourceFromID(id) : nullptr;
    auto* go = placing.Make(resource ? &resource->WorldResourcePrefabGetter() : nullptr, "world resource", id);
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& pickup = ObjectPlacing::Ensure<WorldResource>(*go);
    pickup.Init(resource, true, false);
    if (placing.section) pickup.SetLevelSection(*placing.section);
    placing.objects.Track(pickup);
  }
}

void CollectWorldResources(LevelSectionObjects& objects) { objects.Collect<WorldResource>(false); }

}  // namespace Quenzo
