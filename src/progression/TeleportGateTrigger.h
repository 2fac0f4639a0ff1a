#pragma once
// What a teleport gate does: its contact zone, its doors, and what happens when the
// character walks into it (the exit gate ends the level, the entrance gate offers to leave
// the quest). Sits on the gate's object beside the gate's record holder, and is the gate
// the level finds among its sections.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "level/generation/LevelGate.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

namespace Quenzo {

class Character;
class TeleportGate;
class TeleportGateTrigger;

// What the game does when a gate is walked into; the level controller answers it
// (registered as `Service<TeleportGateActions>`).
class TeleportGateActions {
 public:
  virtual ~TeleportGateActions() = default;
  virtual void ExitGateEntered(TeleportGateTrigger& gate) = 0;
  virtual void EntranceGateEntered(TeleportGateTrigger& gate) = 0;
};

class TeleportGateTrigger : public engine::Component, public LevelGate {
 public:
  // The entrance gate of a checkpoint area.
  static constexpr const char* cCheckpointGateID = "checkpointgate";
  // A character that touches the gate walks this far past it before the gate acts.
  static constexpr float cWalkInDistance = 1.5f;

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  bool IsLevelEntrance() const override;
  bool IsLevelExit() const override;
  void OpenDoors(float delay) override;
  void CloseDoors();
  bool DoorsOpen() const { return _doorsOpen; }
  // A character came to the exit while its doors were still shut: it stands there until
  // they have swung out of its way.
  bool HoldingCharacterAtDoors() const { return _heldAtDoors.IsRunning(); }

  // The character has reached the gate (walked in by its movement override when it has one).
  void TriggerActivated();
  // Off while the character is placed at the gate and walks out of it.
  void SetGateTeleportTriggerColliderState(bool enabled) override;
  bool TriggerEnabled() const { return _triggerEnabled; }
  // Depth of the contact zone along the gate's forward; 0 without one.
  float TriggerDepth() const override;
  engine::Component* GateComponent() override { return this; }

 private:
  TeleportGate* Gate() const;
  engine::Routine OpenDoorsRoutine(float delay);
  // Shut exit doors stand in the way of anyone walking in.
  bool DoorsBarTheWay() const;
  void WalkIn(Character& character);
  engine::Routine WaitAtDoorsRoutine();
  void HandBackCharacter();

  engine::BoxCollider* _gateTeleportTriggerCollider = nullptr;
  engine::Ref<Character> _walkingIn;
  engine::RoutineHandle _heldAtDoors;
  bool _triggerEnabled = true;
  bool _doorsOpen = false;
  bool _opening = false;
};

}  // namespace Quenzo
