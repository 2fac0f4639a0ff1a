/*
 * Places the two-leaf doors of castle walls and swings them open. Init restores a door from its
 * record, and OpenDoors plays the swing and writes the new state back to that record.
 */
#include "level/objects/placed/CastleWallDoor.h"

#include "config/AllSpawnablesConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

namespace {

// Local Euler angles in degrees; the leaves turn a quarter circle in opposite directions around y.
constexpr engine::Vector3 cLeftOpen{0, -90, 0}, cRightOpen{0, 90, 0};

}  // namespace

void CastleWallDoor::Init(const CastleWallDoorData& data) {
  PlacedObject::Init(data);
  _id = data.ID.value_or("none");
  _doorOpen = data.DoorOpen;
  // A door opened before the reload stands open.
  if (!_doorOpen) return;
  if (auto* left = _leftDoor.Get()) left->transform().SetLocalEulerAngles(cLeftOpen);
  if (auto* right = _rightDoor.Get()) right->transform().SetLocalEulerAngles(cRightOpen);
}

void CastleWallDoor::CloseDoorInstant() {
  for (auto* leaf : {_leftDoor.Get(), _rightDoor.Get()})
    if (leaf) leaf->transform().SetLocalRotation(engine::Quaternion::identity);
}

void CastleWallDoor::OpenDoors() {
  // Both leaves snap shut first, so the swing covers the full 90 degrees whatever pose they were
  // in.
  CloseDoorInstant();
  if (auto* left = _leftDoor.Get())
    engine::Tween::LocalRotate(left->transform(), cLeftOpen, cOpenSeconds).SetEase(engine::Ease::OutBounce);
  if (auto* right = _rightDoor.Get())
    engine::Tween::LocalRotate(right->transform(), cRightOpen, cOpenSeconds).SetEase(engine::Ease::OutBounce);
  // Both flags are set as the swing starts, not 1.5 seconds later when it ends, so DoorOpen() is
  // true while the leaves still move.
  _doorOpen = true;
  _data.DoorOpen = true;
}

void CastleWallDoor::PlaceAll(ObjectPlacing& placing) {
  for (const auto& r : placing.data.CastleWallDoorData) {
    const std::string id = r.ID.value_or("");
    auto* go =
        placing.Make(placing.spawnables ? ObjectPlacing::Of(placing.spawnables->GetCastleWallDoorFromID(id)) : nullptr,
                     "castle wall door", id);
    if (!go) continue;
    ObjectPlacing::Put(*go, r.Position, r.Rotation);
    auto& o = ObjectPlacing::Ensure<CastleWallDoor>(*go);
    o.Init(r);
    placing.objects.Track(o);
  }
}

}  // namespace Quenzo
