#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/ItemSelectionChestData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class ItemSelectionChest : public PlacedObject<ItemSelectionChestData> {
 public:
  void MakeSelection() { _data.SelectionMade = true; }
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
