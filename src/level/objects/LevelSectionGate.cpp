/*
 * Sets up a gate's two fence runs from its data, lets the player pay to build it, and plays
 * squeaks as the doors swing. Init copies the widths before laying out each side, since both side
 * routines read them from the members. Entering the volume tries to hand over resources, and the
 * doors are released once the gate reports itself built. Update runs the squeak check while the
 * character is near, and that check carries its state between frames in three flags and a
 * timestamp.
 */
#include "level/objects/LevelSectionGate.h"

#include <algorithm>

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {

// Prefers the fence capsule; without one, falls back to a collider on the side parent's object, or
// null when there is no parent.
engine::Collider* SideCollider(const engine::Ref<engine::CapsuleCollider>& own,
                               const engine::Ref<engine::Transform>& parent) {
  if (engine::CapsuleCollider* c = own.Get()) return c;
  const engine::Transform* t = parent.Get();
  return t ? t->gameObject().GetComponent<engine::Collider>() : nullptr;
}

}  // namespace

engine::Collider* LevelSectionGate::LeftSideCollider() const {
  return SideCollider(_leftSideCollider, _sideLeftParent);
}
engine::Collider* LevelSectionGate::RightSideCollider() const {
  return SideCollider(_rightSideCollider, _sideRightParent);
}

void LevelSectionGate::Init(const GateData& data) {
  _data = data;
  Buildable::Init(data);
  transform().SetLocalPosition(data.Position);
  transform().SetLocalRotation(engine::Quaternion::Euler(data.Rotation.x, data.Rotation.y, data.Rotation.z));
  _gateWidthLeft = data.GateWidthLeft;
  _gateWidthRight = data.GateWidthRight;
  _positiveSFXCanPlay = true;
  SetGateWidthLeft();
  SetGateWidthRight();
  // A gate that is already built opens at once, without waiting for a progress update.
  if (IsBuilt()) UnlockGate();
}

void LevelSectionGate::SetGateWidthLeft() { SetGateWidth(true); }
void LevelSectionGate::SetGateWidthRight() { SetGateWidth(false); }
void LevelSectionGate::SetupFenceCollidersLeft() { SetupFenceColliders(true); }
void LevelSectionGate::SetupFenceCollidersRight() { SetupFenceColliders(false); }

void LevelSectionGate::HideAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& ref : objects)
    if (engine::GameObject* go = ref.Get()) go->SetActive(false);
}

// A negative width leaves the side as it stands, 0 removes the whole run, and 1 keeps the hinge
// piece and collider but no loose pieces.
void LevelSectionGate::SetGateWidth(bool left) {
  const int width = left ? _gateWidthLeft : _gateWidthRight;
  if (width < 0) return;
  engine::Transform* anchor = (left ? _sideLeftParent : _sideRightParent).Get();
  auto& collider = left ? _leftSideCollider : _rightSideCollider;
  // Looked up before the zero check, so that a capsule already on the anchor can be switched off.
  collider = anchor ? anchor->gameObject().GetComponent<engine::CapsuleCollider>() : nullptr;
  engine::GameObject* hinge = (left ? _gateFenceHingePieceLeft : _gateFenceHingePieceRight).Get();
  const auto& pieces = left ? _fencePiecesLeft : _fencePiecesRight;
  if (width == 0) {
    if (hinge) hinge->SetActive(false);
    if (engine::CapsuleCollider* c = collider.Get()) c->SetEnabled(false);
    HideAll(pieces);
    return;
  }
  if (hinge) hinge->SetActive(true);
  SetupFenceColliders(left);
  if (width == 1) {
    HideAll(pieces);
    return;
  }
  const engine::Vector3 s = anchor ? anchor->localPosition() : engine::Vector3::zero;
  const float side = left ? -0.5f : 0.5f;
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    engine::GameObject* piece = pieces[k].Get();
    if (!piece) continue;
    // Pieces count from 1 because the hinge piece takes the first unit of width: width 4 shows
    // three pieces, 0.5, 1.0 and 1.5 out from the anchor.
    const int i = static_cast<int>(k) + 1;
    if (i >= width) {
      piece->SetActive(false);
      continue;
    }
    // Sinks each piece by 0.5 to 0.8, drawn anew on every layout, so the tops are uneven.
    const float r = engine::Random::Range(0.0f, 0.3f);
    engine::Transform& t = piece->transform();
    t.SetLocalPosition({s.x + side * static_cast<float>(i), s.y - (0.5f + r), s.z});
    if (left) {
      engine::Vector3 euler = t.localEulerAngles();
      euler.y = -180;
      t.SetLocalEulerAngles(euler);
    }
    piece->SetActive(true);
  }
}

void LevelSectionGate::SetupFenceColliders(bool left) {
  engine::Transform* anchor = (left ? _sideLeftParent : _sideRightParent).Get();
  if (!anchor) return;
  const float w = static_cast<float>(left ? _gateWidthLeft : _gateWidthRight);
  auto* capsule = anchor->gameObject().GetComponent<engine::CapsuleCollider>();
  if (!capsule) capsule = anchor->gameObject().AddComponent<engine::CapsuleCollider>();
  (left ? _leftSideCollider : _rightSideCollider) = capsule;
  // A capsule reused after a width of 0 is still disabled.
  capsule->SetEnabled(true);
  capsule->SetDirection(0);
  capsule->SetHeight(w * 0.5f);
  // Half the height plus 1.5 keeps the inner end 1.5 from the anchor at any width: width 10 gives
  // height 5 and centre 4, spanning 1.5 to 6.5.
  const float x = w * 0.25f + 1.5f;
  capsule->SetCenter({left ? -x : x, 0, 0});
}

void LevelSectionGate::UnlockGate() {
  for (const auto* door : {&_leftDoorRigidbody, &_rightDoorRigidbody})
    if (engine::Rigidbody* body = door->Get()) body->SetConstraints(engine::RigidbodyConstraints::None);
  if (RequirementUIBase* ui = _requirementUI.Get()) ui->Hide();
}

void LevelSectionGate::EnterVolume() {
  Buildable::EnterVolume();
  AttemptToUnlockGate();
}

void LevelSectionGate::ExitVolume() { Buildable::ExitVolume(); }

// Only hands over resources; the doors stay held until BuildProgressUpdated finds the gate built.
void LevelSectionGate::AttemptToUnlockGate() {
  if (IsBuilt() || !DoesPlayerHaveResourcesToGive()) return;
  TakeResourceFromBackpack(transform(), {});
}

void LevelSectionGate::BuildProgressUpdated() {
  if (IsBuilt()) UnlockGate();
}

void LevelSectionGate::CheckPlayGateSqueek() {
  const engine::Rigidbody* leftDoor = _leftDoorRigidbody.Get();
  const engine::Rigidbody* rightDoor = _rightDoorRigidbody.Get();
  const float now = engine::Time::time();
  float speed = 0;
  // The faster door sets the speed, and a missing door counts as still.
  for (const engine::Rigidbody* door : {leftDoor, rightDoor})
    if (door) speed = std::max(speed, door->angularVelocity().Magnitude());
  if (speed > cSqueekSpeed) {
    _timeSinceGateLastOpened = now;
    _allowResetSFX = true;
    const engine::Vector3 forward = transform().forward();
    const float aL = leftDoor ? engine::SignedAngle(forward, leftDoor->transform().forward(), engine::Vector3::up) : 0;
    // Measured about the opposite axis to the left door, so mirrored swings of the two doors give
    // angles of the same sign.
    const float aR =
        rightDoor ? engine::SignedAngle(-forward, -rightDoor->transform().forward(), engine::Vector3::down) : 0;
    // Speed 5 plays at half volume, and 10 or more at full.
    const float volume = std::min(speed / 10.0f, 1.0f);
    auto* sound = Service<GateSqueekSound>::Get();
    // Sounding on one side disarms that side and arms the other, so a door held past 8 degrees
    // does not repeat its squeak.
    if (_positiveSFXCanPlay && std::min(aL, aR) < -8) {
      _positiveSFXCanPlay = false;
      _negativeSFXCanPlay = true;
      if (sound) sound->PlayGateSqueek(volume, 1.15f);
    }
    if (_negativeSFXCanPlay && std::max(aL, aR) > 8) {
      _positiveSFXCanPlay = true;
      _negativeSFXCanPlay = false;
      if (sound) sound->PlayGateSqueek(volume, 1.0f);
    }
    _timeSinceGateLastOpened = now;
  }
  // After more than a second without fast movement both directions are armed again, once per quiet
  // spell.
  if (now - _timeSinceGateLastOpened > 1.0f && _allowResetSFX) {
    _allowResetSFX = false;
    _positiveSFXCanPlay = true;
    _negativeSFXCanPlay = true;
  }
}

void LevelSectionGate::Update() {
  const auto* player = Service<PlayerController>::Get();
  const Character* character = player ? player->Character() : nullptr;
  if (character && engine::Distance(character->transform().position(), transform().position()) < cSqueekDistance)
    CheckPlayGateSqueek();
}

}  // namespace Quenzo
