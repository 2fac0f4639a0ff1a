#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/GiftBoxData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class GiftBox : public PlacedObject<GiftBoxData> {
 public:
  void Claim() { _data.Claimed = true; }
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
