#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/AbilityAssignChestData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class AbilityAssignChest : public PlacedObject<AbilityAssignChestData> {
 public:
  void Open() { _data.Opened = true; }
  bool Opened() const { return _data.Opened; }
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
