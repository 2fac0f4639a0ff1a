#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/TradeOfferData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class DevilTraderOffer : public PlacedObject<TradeOfferData> {
 public:
  void CompleteTrade();
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
