#pragma once
#include <string>

#include "level/objects/PlacedObject.h"
#include "level/sections/records/CastleWallDoorData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

// The doors in a castle wall through which a mini-boss makes its entrance; the entrance
// plays only at doors that are not open yet, and opening them is recorded, so a reload
// after the entrance does not play it again.
class CastleWallDoor : public PlacedObject<CastleWallDoorData> {
 public:
  static constexpr float cOpenSeconds = 1.5f;

  engine::Ref<engine::Transform> _bossSpawnPosition;
  engine::Ref<engine::GameObject> _leftDoor, _rightDoor;

  using PlacedObject<CastleWallDoorData>::Init;
  void Init(const CastleWallDoorData& data) override;
  void CloseDoorInstant();
  void OpenDoors();
  void AddToAllSpawnablesConfig() {}

  const std::string& ID() const { return _id; }
  bool DoorOpen() const { return _doorOpen; }
  engine::Transform* BossSpawnPosition() const { return _bossSpawnPosition.Get(); }
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);

 private:
  std::string _id = "none";
  bool _doorOpen = false;
};

}  // namespace Quenzo
