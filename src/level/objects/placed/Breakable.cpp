/*
 * Builds a section's breakable objects from their records and looks up the resource each one is to
 * drop. PlaceAll finds the prefab by the record's id, and Init then resolves the drop through the
 * shared config.
 */
#include "level/objects/placed/Breakable.h"

#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/LevelPartConfig.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void Breakable::Init(const BreakableData& data) {
  _data = data;
  // Cleared first, so a second Init with a record that names no resource, or with no config at
  // hand, does not keep the earlier drop.
  _dropResource = nullptr;
  if (!data.WorldResourceID) return;
  auto* finder = ConfigFinder::Instance();
  if (const auto* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr)
    _dropResource = spawnables->GetResourceFromID(*data.WorldResourceID);
}

void Breakable::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.BreakableData) {
    const std::string id = r.ID.value_or("");
    const SpawnablePrefabEntry* entry = placing.spawnables ? placing.spawnables->GetBreakableFromID(id) : nullptr;
    // An unknown id, an empty prefab or a missing template is logged and skipped, so Instantiate
    // below runs only for a template that exists.
    if (!entry || entry->Prefab.empty() || !engine::Templates::Exists(entry->Prefab.name)) {
      const auto* part = placing.section ? placing.section->_levelPartConfig.get() : nullptr;
      engine::Log::Error("Can not find breakable with id '" + id + "', in LevelPart '" +
                         (part ? part->UniqueID : std::string("none")) + "'");
      continue;
    }
    auto* go = entry->Prefab.Instantiate(placing.parent);
    ObjectPlacing::Put(*go, r.LocalPosition, r.LocalRotation);
    auto& o = ObjectPlacing::Ensure<Breakable>(*go);
    o.Init(r);
    placing.objects.Track(o);
  }
}

}  // namespace Quenzo
