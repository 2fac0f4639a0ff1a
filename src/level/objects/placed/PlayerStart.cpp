/*
 * Builds player starts from a section's records, using the same prefab for each. An object gets
 * its pose first, then its record, and is tracked last; a record that yields no object is skipped.
 */
#include "level/objects/placed/PlayerStart.h"

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void PlayerStart::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.PlayerStarts) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::PlayerStartPrefab), "player start", r.ID.value_or(""));
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<PlayerStart>(*go);
    o.Init(r);
    placing.objects.Track(o);
  }
}

}  // namespace Quenzo
