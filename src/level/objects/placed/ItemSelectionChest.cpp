#include "level/objects/placed/ItemSelectionChest.h"

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void ItemSelectionChest::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.ItemSelectionChestData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::ItemOfferChest), "item selection chest", "");
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<ItemSelectionChest>(*go);
    o.Init(placing.section, r);
    placing.objects.Track(o);
  }
}

}  // namespace Quenzo
