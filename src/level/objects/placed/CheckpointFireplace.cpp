/*
 * Builds a fireplace in the scene for each checkpoint record of the section and gives it the first
 * live gate among the objects tracked so far, so gates have to be tracked before this runs.
 */
#include "level/objects/placed/CheckpointFireplace.h"

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/objects/placed/TeleportGate.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void CheckpointFireplace::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.CheckpointFireplaceData) {
    TeleportGate* gate = nullptr;
    // A reference that resolves to null is passed over; the loop stops at the first live gate and
    // leaves the pointer null if there is none.
    for (const auto& ref : placing.objects.TeleportGates())
      if ((gate = ref.Get())) break;
    // Without a gate the fireplace still lights and saves; its gate steps are skipped.
    if (!gate) engine::Log::Error("TeleportGate not found for checkpoint!");
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::CheckpointFireplacePrefab), "checkpoint fireplace", "");
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<CheckpointFireplace>(*go);
    o._teleportGate = gate;
    o.Init(placing.section, r);
    placing.objects.Track(o);
  }
}

}  // namespace Quenzo
