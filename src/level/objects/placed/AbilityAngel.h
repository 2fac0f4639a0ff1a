#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/AbilityAngelData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class AbilityAngel : public PlacedObject<AbilityAngelData> {
 public:
  // A used angel hides itself, and so drops out of the next snapshot.
  void GrantAbility();
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
