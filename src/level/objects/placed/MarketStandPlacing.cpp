/*
 * Builds a market stand in the scene for each stand record of the section, skipping those that
 * yield no object, and collects the stands already in the scene.
 */
#include "level/objects/placed/MarketStandPlacing.h"

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/Buildable.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void PlaceMarketStands(ObjectPlacing& placing) {
  for (const auto& r : placing.data.MarketStandData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::MarketStandPrefab), "market stand", "");
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<MarketStand>(*go);
    // Init is given the record alone, without the section.
    o.Init(r);
    placing.objects.Track(o);
  }
}

void CollectMarketStands(LevelSectionObjects& objects) { objects.Collect<MarketStand>(false); }

}  // namespace Quenzo
