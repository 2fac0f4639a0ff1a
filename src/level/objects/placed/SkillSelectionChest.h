#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/SkillSelectionChestData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class SkillSelectionChest : public PlacedObject<SkillSelectionChestData> {
 public:
  void MakeSelection() { _data.SelectionMade = true; }
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
