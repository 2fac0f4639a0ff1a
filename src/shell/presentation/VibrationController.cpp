/*
 * Passes requests for haptic feedback to the engine, gated by one cached flag. Awake makes the
 * object findable as a service, Start loads the flag from the data store, and EnableVibration
 * writes both. Until Start has run, or if it finds no store, the flag stays false and the
 * vibration methods do nothing.
 */
#include "shell/presentation/VibrationController.h"

#include "engine/audio/Haptics.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"

namespace Quenzo {

VibrationController::~VibrationController() { OnDestroy(); }

void VibrationController::Awake() { Service<VibrationController>::Register(this); }

void VibrationController::OnDestroy() { Service<VibrationController>::Unregister(this); }

void VibrationController::Start() {
  if (auto* store = Service<DataStore>::Get()) _vibration = store->GetBool(DataStore::cVibrationKey);
}

// The haptics layer never falls back to a plain buzz on devices without a haptic engine.
void VibrationController::SmallVibration() {
  if (_vibration) engine::Haptics::LightImpact();
}

void VibrationController::MediumVibration() {
  if (_vibration) engine::Haptics::MediumImpact();
}

void VibrationController::LargeVibration() {
  if (_vibration) engine::Haptics::HeavyImpact();
}

void VibrationController::ButtonVibration() {
  if (_vibration) engine::Haptics::Selection();
}

void VibrationController::EnableVibration(bool enabled) {
  _vibration = enabled;
  // Without a store the new value still holds, but only in this object.
  if (auto* store = Service<DataStore>::Get()) store->SetBool(DataStore::cVibrationKey, enabled);
}

}  // namespace Quenzo
