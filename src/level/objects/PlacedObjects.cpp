/*
 * Applies recorded data to placed objects and writes what happens to them back into that same
 * record. Init copies the record into _data, then sets up whatever depends on it: scale, active
 * state, the settings of a neighbouring gate or a drop resource. Tutorial volumes form a chain in
 * which entering one fades its pointer out and wakes the next.
 */
#include "level/objects/PlacedObjects.h"

#include "combat/MultiplicationGate.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

void SpawnablePrefab::Init(const SpawnablePrefabData& data) {
  _data = data;
  // An unset scale would flatten the object; only an authored one is applied.
  if (data.Scale != engine::Vector3()) transform().SetLocalScale(data.Scale);
}

void TeleportGate::Init(const TeleportGateData& data) { _data = data; }

void TutorialActionVolume::Init(const TutorialActionVolumeData& data) {
  _data = data;
  gameObject().SetActive(data.ActiveByDefault);
}

namespace {
// The getter and setter hold a checked reference, not the group itself, so a tween that outlives
// its canvas group does nothing instead of touching a dead object.
engine::Tween FadePointer(engine::CanvasGroup& group, float to) {
  engine::Ref<engine::CanvasGroup> ref(&group);
  return engine::Tween::To([ref] { return ref ? ref->alpha : 0.0f; },
                           [ref](float a) {
                             if (ref) ref->alpha = a;
                           },
                           to, 0.5f)
      .SetTarget(&group);
}
}  // namespace

void TutorialActionVolume::VolumeEnter() {
  if (_pointerCanvasGroup) {
    engine::Ref<engine::GameObject> self(&gameObject());
    // An earlier fade of this group must stop first, or two tweens would write the same alpha. The
    // volume is hidden only once the fade ends.
    engine::Tween::KillTweensOf(_pointerCanvasGroup.Get());
    FadePointer(*_pointerCanvasGroup, 0).OnComplete([self] {
      if (self) self->SetActive(false);
    });
  } else {
    gameObject().SetActive(false);
  }
  if (_tutorialActionVolumeToActivate) _tutorialActionVolumeToActivate->ActivateTutorialPointer();
}

void TutorialActionVolume::ActivateTutorialPointer() {
  gameObject().SetActive(true);
  if (!_pointerCanvasGroup) return;
  engine::Tween::KillTweensOf(_pointerCanvasGroup.Get());
  _pointerCanvasGroup->alpha = 0;
  FadePointer(*_pointerCanvasGroup, 1);
}

void MultiplicationGateSettings::Init(const MultiplicationGateData& data) {
  _data = data;
  if (auto* gate = GetComponent<MultiplicationGate>()) {
    gate->_multiplyAmount = data.MultiplicationAmount;
    gate->_sizeMultiplierOnceCloned = data.SizeMultiplierOnceCloned;
    gate->_addPhysicsToBallsOnceMultiplied = data.AddPhysicsToProjectilesOnceMultiplied;
    gate->_forceOncePhysicsAdded = data.ForceOncePhysicsAdded;
  }
}

void AbilityAngel::GrantAbility() {
  _data.AbilityGranted = true;
  gameObject().SetActive(false);
}

void DevilTraderOffer::CompleteTrade() {
  _data.TradeComplete = true;
  gameObject().SetActive(false);
}

void Breakable::Init(const BreakableData& data) {
  _data = data;
  // Cleared first, so a second Init with a record that names no resource does not keep the earlier
  // drop.
  _dropResource = nullptr;
  if (!data.WorldResourceID) return;
  auto* finder = ConfigFinder::Instance();
  if (const auto* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr)
    _dropResource = spawnables->GetResourceFromID(*data.WorldResourceID);
}

}  // namespace Quenzo
