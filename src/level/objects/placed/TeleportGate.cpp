/*
 * Places teleport gates by ID and moves their two doors. Init shows the door container for an exit
 * gate only and shuts the doors. Opening starts a tween on each door, the clearance test reads the
 * angles reached so far, and closing stops the tweens.
 */
#include "level/objects/placed/TeleportGate.h"

#include "config/AllSpawnablesConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

void TeleportGate::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.TeleportGateData) {
    const std::string id = r.ID.value_or("");
    auto* go =
        placing.Make(placing.spawnables ? ObjectPlacing::Of(placing.spawnables->GetTeleportGateFromID(id)) : nullptr,
                     "teleport gate", id);
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<TeleportGate>(*go);
    o.Init(r);
    placing.objects.Track(o);
  }
}

void TeleportGate::Init(const TeleportGateData& data) {
  _data = data;
  if (_doorContainer) _doorContainer->SetActive(data.IsLevelExitGate);
  CloseDoors();
}

// The hierarchy check also covers parents, so the doors of an inactive gate count as not shown.
bool TeleportGate::DoorsShown() const { return _doorContainer && _doorContainer->activeInHierarchy(); }

void TeleportGate::SwingDoorsOpen() {
  if (!DoorsShown()) return;
  if (_leftDoor)
    engine::Tween::LocalRotate(*_leftDoor, {0, -cDoorOpenAngle, 0}, cDoorOpenSeconds).SetEase(engine::Ease::OutBounce);
  if (_rightDoor)
    engine::Tween::LocalRotate(*_rightDoor, {0, cDoorOpenAngle, 0}, cDoorOpenSeconds).SetEase(engine::Ease::OutBounce);
}

bool TeleportGate::DoorsClear() const {
  if (!DoorsShown()) return true;
  // The angle has no sign, so one test serves both swing directions. A door at 79 degrees still
  // blocks and one at 80 does not; an absent door never blocks.
  for (const engine::Transform* door : {_leftDoor.Get(), _rightDoor.Get()})
    if (door && engine::Quaternion::Angle(engine::Quaternion::identity, door->localRotation()) < cDoorClearAngle)
      return false;
  return true;
}

void TeleportGate::CloseDoors() {
  for (engine::Transform* door : {_leftDoor.Get(), _rightDoor.Get()}) {
    if (!door) continue;
    // A swing still running would turn the door away again after the reset.
    engine::Tween::KillTweensOf(door);
    door->SetLocalRotation(engine::Quaternion::identity);
  }
}

}  // namespace Quenzo
