#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/GiftPlinthData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class GiftPlinth : public PlacedObject<GiftPlinthData> {
 public:
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
