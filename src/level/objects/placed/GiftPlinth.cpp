/*
 * Builds a gift plinth in the scene for each plinth record of the section, skipping a record that
 * yields no object.
 */
#include "level/objects/placed/GiftPlinth.h"

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void GiftPlinth::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.GiftPlinthData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::GiftPlinthPrefab), "gift plinth", "");
    if (!go) continue;
    ObjectPlacing::Put(*go, r.LocalPosition, r.LocalRotation);
    // The local scale is set to one here because Put receives only the position and rotation.
    go->transform().SetLocalScale(engine::Vector3::one);
    auto& o = ObjectPlacing::Ensure<GiftPlinth>(*go);
    o.Init(r);
    placing.objects.Track(o);
  }
}

}  // namespace Quenzo
