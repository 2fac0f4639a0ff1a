#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/WheelOfFortuneTraderData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class WheelOfFortuneTrader : public PlacedObject<WheelOfFortuneTraderData> {
 public:
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
