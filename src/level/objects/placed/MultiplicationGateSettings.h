#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/MultiplicationGateData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

// The recorded settings of a multiplication gate next to the gate that combat runs.
class MultiplicationGateSettings : public PlacedObject<MultiplicationGateData> {
 public:
  using PlacedObject<MultiplicationGateData>::Init;
  void Init(const MultiplicationGateData& data) override;
  // Builds the section's gates.
  static void PlaceAll(ObjectPlacing& placing);
};

// Finds the section's gates (the combat kind) under the container.
void CollectMultiplicationGates(LevelSectionObjects& objects);

}  // namespace Quenzo
