#include "level/objects/placed/MovingBarrier.h"

#include "config/AllSpawnablesConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void MovingBarrier::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.MovingBarrierData) {
    auto* go =
        placing.Make(placing.spawnables ? ObjectPlacing::Of(placing.spawnables->GetMovingBarrierFromID(r.ID)) : nullptr,
                     "moving barrier", r.ID);
    if (!go) continue;
    go->transform().SetLocalPosition(r.StartPosition);
    auto& o = ObjectPlacing::Ensure<MovingBarrier>(*go);
    placing.objects.Track(o);
    o.Init(r);
  }
}

}  // namespace Quenzo
