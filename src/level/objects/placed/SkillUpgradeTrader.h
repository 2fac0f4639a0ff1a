#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/SkillUpgradeTraderData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class SkillUpgradeTrader : public PlacedObject<SkillUpgradeTraderData> {
 public:
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
