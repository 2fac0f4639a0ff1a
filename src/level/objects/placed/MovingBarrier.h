#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/MovingBarrierData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class MovingBarrier : public PlacedObject<MovingBarrierData> {
 public:
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
