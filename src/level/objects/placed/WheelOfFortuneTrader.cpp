/*
 * Builds wheel of fortune traders from a section's records. Every record uses the same prefab; the
 * resulting object is posed, given the section and its record, and then tracked. A record for
 * which no object is made leaves the others unaffected.
 */
#include "level/objects/placed/WheelOfFortuneTrader.h"

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void WheelOfFortuneTrader::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.WheelOfFortuneTraderData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::WheelOfFortuneTrader), "wheel of fortune trader", "");
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<WheelOfFortuneTrader>(*go);
    o.Init(placing.section, r);
    placing.objects.Track(o);
  }
}

}  // namespace Quenzo
