#include "progression/TeleportGateTrigger.h"

#include "combat/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/Service.h"
#include "level/objects/placed/TeleportGate.h"
#include "progression/CharacterMovementOverrideRoutines.h"

namespace Quenzo {

void TeleportGateTrigger::Awake() { _gateTeleportTriggerCollider = GetComponent<engine::BoxCollider>(); }

TeleportGate* TeleportGateTrigger::Gate() const { return GetComponent<TeleportGate>(); }

bool TeleportGateTrigger::IsLevelEntrance() const {
  auto* gate = Gate();
  return gate && gate->IsLevelEntranceGate();
}

bool TeleportGateTrigger::IsLevelExit() const {
  auto* gate = Gate();
  return gate && gate->IsLevelExitGate();
}

void TeleportGateTrigger::SetGateTeleportTriggerColliderState(bool enabled) {
  _triggerEnabled = enabled;
  if (_gateTeleportTriggerCollider) _gateTeleportTriggerCollider->SetEnabled(enabled);
}

float TeleportGateTrigger::TriggerDepth() const {
  return _gateTeleportTriggerCollider ? _gateTeleportTriggerCollider->size().z : 0.0f;
}

void TeleportGateTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!_triggerEnabled) return;
  auto* character = other.gameObject().GetComponent<Character>();
  // A character already being walked somewhere is not arriving here.
  if (!character || character->HasMovementOverride()) return;
  auto* routines = character->GetComponent<CharacterMovementOverrideRoutines>();
  if (!routines) {
    // Nothing could hold it at shut doors either: it is not let through them.
    if (!DoorsBarTheWay()) TriggerActivated();
    return;
  }
  _walkingIn = character;
  if (!DoorsBarTheWay()) {
    WalkIn(*character);
    return;
  }
  // Taken where it stands (the gate as its last target, so it can be walked back out) and
  // held there while the doors open.
  engine::Log::Info("[TeleportGateTrigger] The exit's doors are still shut: the character waits at them");
  engine::Ref<TeleportGateTrigger> self(this);
  routines->OverrideCharacterMovementTowardsDestination(
      &transform(), CharacterMovementType::Walk, character->transform().position(), [self] {
        if (self && !self->_heldAtDoors.IsRunning())
          self->_heldAtDoors = self->StartRoutine(self->WaitAtDoorsRoutine());
      });
}

bool TeleportGateTrigger::DoorsBarTheWay() const {
  const TeleportGate* gate = Gate();
  return IsLevelExit() && gate && !gate->DoorsClear();
}

void TeleportGateTrigger::WalkIn(Character& character) {
  auto* routines = character.GetComponent<CharacterMovementOverrideRoutines>();
  if (!routines) return;
  const engine::Transform& t = transform();
  engine::Ref<TeleportGateTrigger> self(this);
  routines->OverrideCharacterMovementTowardsDestination(&transform(), CharacterMovementType::Walk,
                                                        t.position() + t.forward() * cWalkInDistance, [self] {
                                                          if (self) self->TriggerActivated();
                                                        });
}

engine::Routine TeleportGateTrigger::WaitAtDoorsRoutine() {
  // Doors that are not opening (a battle is still to be won) turn the character away at
  // once; the level says so.
  while (DoorsBarTheWay() && (_opening || _doorsOpen)) co_await engine::NextFrame();
  _heldAtDoors.Reset();
  Character* character = _walkingIn.Get();
  if (!character) co_return;
  if (DoorsBarTheWay()) {
    TriggerActivated();
    co_return;
  }
  WalkIn(*character);
}

void TeleportGateTrigger::TriggerActivated() {
  auto* actions = Service<TeleportGateActions>::Get();
  if (actions && IsLevelExit())
    actions->ExitGateEntered(*this);
  else if (actions && IsLevelEntrance())
    actions->EntranceGateEntered(*this);
  else
    HandBackCharacter();
}

void TeleportGateTrigger::HandBackCharacter() {
  // A gate that leads nowhere has walked the character in for nothing: the player steers again.
  Character* character = _walkingIn.Get();
  _walkingIn = nullptr;
  if (character && character->HasMovementOverride())
    character->SetCharacterMovementOverride(false, CharacterMovementType::Running);
}

void TeleportGateTrigger::OpenDoors(float delay) {
  // Only an exit gate has doors; they open once per level.
  if (!IsLevelExit() || _doorsOpen || _opening) return;
  _opening = true;
  StartRoutine(OpenDoorsRoutine(delay));
}

engine::Routine TeleportGateTrigger::OpenDoorsRoutine(float delay) {
  if (delay > 0) co_await engine::WaitForSeconds(delay);
  _opening = false;
  _doorsOpen = true;
  if (TeleportGate* gate = Gate()) gate->SwingDoorsOpen();
}

void TeleportGateTrigger::CloseDoors() {
  _doorsOpen = false;
  _opening = false;
  if (TeleportGate* gate = Gate()) gate->CloseDoors();
}

}  // namespace Quenzo
