#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/SpawnablePrefabData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class SpawnablePrefab : public PlacedObject<SpawnablePrefabData> {
 public:
  using PlacedObject<SpawnablePrefabData>::Init;
  void Init(const SpawnablePrefabData& data) override;
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
