#pragma once
#include "level/objects/PlacedObject.h"
#include "level/sections/records/CastleWallDoorData.h"

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class CastleWallDoor : public PlacedObject<CastleWallDoorData> {
 public:
  // Recorded at once, so a reload after the doors opened keeps them open.
  void OpenDoors() { _data.DoorOpen = true; }
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);
};

}  // namespace Quenzo
