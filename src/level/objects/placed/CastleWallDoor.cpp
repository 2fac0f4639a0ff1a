#include "level/objects/placed/CastleWallDoor.h"

#include "config/AllSpawnablesConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void CastleWallDoor::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.CastleWallDoorData) {
    const std::string id = r.ID.value_or("");
    auto* go =
        placing.Make(placing.spawnables ? ObjectPlacing::Of(placing.spawnables->GetCastleWallDoorFromID(id)) : nullptr,
                     "castle wall door", id);
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<CastleWallDoor>(*go);
    o.Init(r);
    placing.objects.Track(o);
  }
}

}  // namespace Quenzo
