#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace Quenzo {

// A double door on a fixed beat: from the moment it is enabled it is closed 2 s, open 2 s,
// and again; its box blocks the way only while closed.
class BarrierDoor : public engine::Component {
 public:
  static constexpr float cBeatSeconds = 2;
  static constexpr float cSwingSeconds = 0.5f;
  // Both leaves open to this, the right as well as the left.
  static constexpr engine::Vector3 cOpenAngles{0, -90, 0};

  engine::Ref<engine::GameObject> _doorLeft, _doorRight;

  void Awake() override;
  void OnEnable() override;
  void OpenDoors();
  void CloseDoors();
  engine::Routine DoorRoutine();
  bool ColliderOn() const;

 private:
  engine::Vector3 _initialLeftDoorRotation, _initialRightDoorRotation;
  engine::Ref<engine::BoxCollider> _boxCollider;
  bool _openedOnce = false;
};

}  // namespace Quenzo
