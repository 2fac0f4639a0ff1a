#include "level/objects/placed/TeleportGate.h"

#include "config/AllSpawnablesConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void TeleportGate::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.TeleportGateData) {
    const std::string id = r.ID.value_or("");
    auto* go =
        placing.Make(placing.spawnables ? ObjectPlacing::Of(placing.spawnables->GetTeleportGateFromID(id)) : nullptr,
                     "teleport gate", id);
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<TeleportGate>(*go);
    o.Init(r);
    placing.objects.Track(o);
  }
}

void TeleportGate::Init(const TeleportGateData& data) { _data = data; }

}  // namespace Quenzo
