#pragma once
#include "engine/core/Component.h"
#include "level/objects/PlacedObject.h"
#include "level/sections/records/TeleportGateData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quenzo {

class LevelSectionObjects;
struct ObjectPlacing;

class TeleportGate : public PlacedObject<TeleportGateData> {
 public:
  // The doors swing this far about their hinges when they open, left one way, right the other.
  static constexpr float cDoorOpenAngle = 110.0f;
  static constexpr float cDoorOpenSeconds = 1.5f;
  // Turned this far (their bounce included) the doors leave the way through free.
  static constexpr float cDoorClearAngle = 80.0f;

  using PlacedObject<TeleportGateData>::Init;
  bool IsLevelEntranceGate() const { return _data.IsLevelEntranceGate; }
  bool IsLevelExitGate() const { return _data.IsLevelExitGate; }
  TeleportGateTeleportType TeleportType() const { return _data.TeleportType; }
  void Init(const TeleportGateData& data) override;
  // Builds the section's records of this kind.
  static void PlaceAll(ObjectPlacing& placing);

  // Only an exit gate shows its doors; without a door container both do nothing.
  bool DoorsShown() const;
  void SwingDoorsOpen();
  void CloseDoors();
  // Nothing of the doors stands in the way: none shown, or both turned out of it.
  bool DoorsClear() const;

  // The gate's own model, set by its template; any of them may be absent.
  engine::Ref<engine::GameObject> _doorContainer;
  engine::Ref<engine::Transform> _leftDoor;
  engine::Ref<engine::Transform> _rightDoor;
};

}  // namespace Quenzo
