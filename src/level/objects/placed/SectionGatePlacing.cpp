/*
 * Builds section gates from a section's records and has the section's objects collect gates of
 * that same type. A new gate is put in place, initialised from its record and then tracked.
 */
#include "level/objects/placed/SectionGatePlacing.h"

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/LevelSectionGate.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void PlaceSectionGates(ObjectPlacing& placing) {
  for (const auto& r : placing.data.GateData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::LevelSectionGatePrefab), "section gate", "");
    // A gate that could not be made is left out, and the loop goes on with the next record.
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<LevelSectionGate>(*go);
    o.Init(r);
    placing.objects.Track(o);
  }
}

void CollectSectionGates(LevelSectionObjects& objects) { objects.Collect<LevelSectionGate>(false); }

}  // namespace Quenzo
