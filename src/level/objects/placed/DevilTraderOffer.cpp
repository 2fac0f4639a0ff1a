/*
 * Builds a trade offer in the scene for each offer record of the section, and retires an offer
 * once its trade is done.
 */
#include "level/objects/placed/DevilTraderOffer.h"

#include "config/PrefabsConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void DevilTraderOffer::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.TradeOfferData) {
    auto* go = placing.Make(placing.Fixed(&PrefabsConfig::DevilTradeOfferPrefab), "trade offer", "");
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<DevilTraderOffer>(*go);
    o.Init(placing.section, r);
    placing.objects.Track(o);
  }
}

// Marks the record and then hides the object, which is only made inactive, not destroyed.
void DevilTraderOffer::CompleteTrade() {
  _data.TradeComplete = true;
  gameObject().SetActive(false);
}

}  // namespace Quenzo
