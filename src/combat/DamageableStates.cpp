/*
 * Keeps one DamageableState per type for a bearer and folds those in force into one pair of speed
 * factors. Init has to come first, since it fills the map and hooks the quarter-second tick.
 * Inflictions go straight to the matching state, but the factors and the any-state flag are
 * rebuilt only on that tick, so they can trail an infliction by up to a quarter second of game
 * time.
 */
#include "combat/DamageableStates.h"

#include "combat/Damageable.h"
#include "combat/DamageableState.h"
#include "combat/GameFlow.h"
#include "config/AllDamagebleStatesConfig.h"
#include "config/ConfigFinder.h"
#include "foundation/Service.h"

namespace Quenzo {

// Factors multiply, so two states at 0.5 and 0.8 leave 0.4 of the speed, in whichever order they
// come.
void MultiplyByConfig(DSProperties& properties, const DamagebleStateConfig& stateConfig) {
  properties.MovementSpeedFactor *= stateConfig.Properties.MovementSpeedFactor;
  properties.AnimationSpeedFactor *= stateConfig.Properties.AnimationSpeedFactor;
}

// Defined here because the map's unique_ptr needs the complete DamageableState, which the header
// only declares.
DamageableStates::DamageableStates() = default;
DamageableStates::~DamageableStates() = default;

void DamageableStates::Init(Damageable& bearer) {
  _damageable = &bearer;
  _gameFlow = Service<GameFlow>::Get();
  if (auto* controller = _gameFlow.Get())
    _quaterTickConnection = controller->OnTickQuaterSecond.Subscribe([this] { OnQuaterTick(); });
  _dsProperties = Quenzo::DSProperties{};

  const AllDamagebleStatesConfig* catalogue = nullptr;
  if (auto* finder = ConfigFinder::Instance()) catalogue = finder->AllDamagebleStatesConfig();
  // Destroys the states of an earlier Init; pointers got from GetState before this are dangling
  // afterwards.
  _allStates.clear();
  for (int i = static_cast<int>(StateType::Slow); i <= static_cast<int>(StateType::IceCubed); ++i) {
    const auto type = static_cast<StateType>(i);
    std::optional<DamagebleStateConfig> config;
    if (catalogue) {
      if (const auto* found = catalogue->GetDamagebleStateConfig(type)) config = *found;
    }
    _allStates[type] = std::make_unique<DamageableState>(std::move(config), bearer);
  }
}

void DamageableStates::InflictState(const DamageableStateParams& params) {
  if (!_canBeInflicted) return;
  InflictState(params.StateType, params.DPS, params.Duration);
}

void DamageableStates::InflictState(StateType stateType, float dps, float duration) {
  if (!_canBeInflicted || !_damageable || !_damageable->IsInflictable() || _damageable->Health() <= 0) return;
  if (auto* state = GetState(stateType)) state->InflictForDuration(duration, dps);
}

bool DamageableStates::StateIsActive(StateType stateType) const {
  auto* state = GetState(stateType);
  return state && state->IsInfliced();
}

DamageableState* DamageableStates::GetState(StateType stateType) const {
  auto it = _allStates.find(stateType);
  return it == _allStates.end() ? nullptr : it->second.get();
}

// Stops only the factor updates, which then keep their last values; the states' own damage ticks
// are separate subscriptions.
void DamageableStates::Unsubscribe() { _quaterTickConnection.Disconnect(); }

void DamageableStates::OnQuaterTick() {
  _hasAnyState = false;
  // Starting over each time keeps factors from compounding: a 0.5 slow would otherwise read 0.25
  // one tick later.
  _dsProperties.Reset();
  for (auto& [type, state] : _allStates) {
    if (!state->IsInfliced() || !state->Config()) continue;
    _hasAnyState = true;
    MultiplyByConfig(_dsProperties, *state->Config());
  }
}

void DamageableStates::EndAll() {
  for (auto& [type, state] : _allStates) state->EndInfliction();
}

}  // namespace Quenzo
