#pragma once
#include "engine/core/Routine.h"
#include "level/objects/PlacedObject.h"
#include "level/sections/records/SpawnablePrefabData.h"

namespace engine {
class Rigidbody;
}

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class SpawnablePrefab : public PlacedObject<SpawnablePrefabData> {
 public:
  using PlacedObject<SpawnablePrefabData>::Init;
  void Init(const SpawnablePrefabData& data) override;
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);

 private:
  // A prop with physics stands still while the level loads, so it does not fall through
  // ground that is not built yet; it is dynamic again at the first frame loading is over.
  engine::Routine MakeDynamicOnceLoaded(engine::Ref<engine::Rigidbody> body);
};

}  // namespace Quenzo
