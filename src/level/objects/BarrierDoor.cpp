/*
 * Swings two door leaves open and shut in an endless routine and switches a box collider to match.
 * The closed angles are read from the leaves once in Awake, then serve as the start pose on each
 * enable and as the target of each closing swing. A cycle begins by closing, so the way is blocked
 * for the first beat after enabling.
 */
#include "level/objects/BarrierDoor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

void BarrierDoor::Awake() {
  if (auto* left = _doorLeft.Get()) _initialLeftDoorRotation = left->transform().localEulerAngles();
  if (auto* right = _doorRight.Get()) _initialRightDoorRotation = right->transform().localEulerAngles();
  _boxCollider = GetComponent<engine::BoxCollider>();
}

// A disable can come while the leaves stand open, so they are put back to the closed angles at
// once before the beat starts over.
void BarrierDoor::OnEnable() {
  if (auto* left = _doorLeft.Get()) left->transform().SetLocalEulerAngles(_initialLeftDoorRotation);
  if (auto* right = _doorRight.Get()) right->transform().SetLocalEulerAngles(_initialRightDoorRotation);
  StartRoutine(DoorRoutine());
}

bool BarrierDoor::ColliderOn() const { return _boxCollider && _boxCollider->enabled(); }

engine::Routine BarrierDoor::DoorRoutine() {
  // Stops with the component when it is disabled.
  while (true) {
    CloseDoors();
    co_await engine::WaitForSeconds(cBeatSeconds);
    OpenDoors();
    co_await engine::WaitForSeconds(cBeatSeconds);
  }
}

void BarrierDoor::OpenDoors() {
  if (!_openedOnce) {
    _openedOnce = true;
    engine::Log::Info("[BarrierDoor] '" + gameObject().name() + "' opens for the first time; it keeps its beat");
  }
  for (auto* leaf : {_doorLeft.Get(), _doorRight.Get()})
    if (leaf)
      engine::Tween::LocalRotate(leaf->transform(), cOpenAngles, cSwingSeconds).SetEase(engine::Ease::OutBounce);
  // The box goes off as the swing starts, so the way is free while the leaves still turn.
  if (auto* box = _boxCollider.Get()) box->SetEnabled(false);
}

void BarrierDoor::CloseDoors() {
  if (auto* left = _doorLeft.Get())
    engine::Tween::LocalRotate(left->transform(), _initialLeftDoorRotation, cSwingSeconds)
        .SetEase(engine::Ease::OutBounce);
  if (auto* right = _doorRight.Get())
    engine::Tween::LocalRotate(right->transform(), _initialRightDoorRotation, cSwingSeconds)
        .SetEase(engine::Ease::OutBounce);
  if (auto* box = _boxCollider.Get()) box->SetEnabled(true);
}

}  // namespace Quenzo
