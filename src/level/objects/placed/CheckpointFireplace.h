#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/CheckpointFireplaceData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class TeleportGate;

class CheckpointFireplace : public PlacedObject<CheckpointFireplaceData> {
 public:
  engine::Ref<TeleportGate> _teleportGate;
  TeleportGate* Gate() const { return _teleportGate.Get(); }
  void Light() { _data.CheckpointActive = true; }
  // Builds the section's records of this kind; each takes the section's first teleport gate.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
