#include "level/objects/placed/SpawnablePrefab.h"

#include "config/AllSpawnablesConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void SpawnablePrefab::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.SpawnablePrefabs) {
    const std::string id = r.ID.value_or("");
    auto* go =
        placing.Make(placing.spawnables ? ObjectPlacing::Of(placing.spawnables->GetSpawnablePrefabFromID(id)) : nullptr,
                     "spawnable object", id);
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<SpawnablePrefab>(*go);
    o.Init(r);
    placing.objects.Track(o);
  }
}

void SpawnablePrefab::Init(const SpawnablePrefabData& data) {
  _data = data;
  // An unset scale would flatten the object; only an authored one is applied.
  if (data.Scale != engine::Vector3()) transform().SetLocalScale(data.Scale);
}

}  // namespace Quenzo
