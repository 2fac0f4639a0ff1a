/*
 * Runs one timed status on its bearer. InflictForDuration sets the end time, and Begin hooks the
 * tick event and brings up the visual. OnTick then deals the damage and, once the time is up or
 * the bearer is dead, has InflicitonEnd unhook the tick and hand the visual back to the pool.
 * Being in force is read from the clock alone, so a state can count as over while its tick and
 * visual last until the next tick.
 */
#include "combat/DamageableState.h"

#include "combat/DSEffect.h"
#include "combat/Damageable.h"
#include "combat/GameFlow.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Time.h"
#include "foundation/Service.h"

namespace Quenzo {

DamageableState::DamageableState(std::optional<DamagebleStateConfig> config, Damageable& bearer)
    : _config(std::move(config)), _damageable(&bearer), _gameFlow(Service<GameFlow>::Get()) {}

// The pool and the tick events may already be gone when a state dies with its bearer, so
// only the subscription is dropped here.
DamageableState::~DamageableState() = default;

float DamageableState::TimeRemainingInState() const { return _timeOfInflictionEnd - engine::Time::time(); }

float DamageableState::TimeSinceLastInfictionStart() const { return engine::Time::time() - _timeOfLastInflictionStart; }

// Turns damage per second into damage per tick: 8 dps at the quarter-second speed is 8 * 0.25 = 2
// on each of four ticks.
float DamageableState::DPSTickMultiplier() const {
  if (!_config) return 1;
  switch (_config->TickSpeed) {
    case StateDamageTickSpeed::OneSecond:
      return 1;
    case StateDamageTickSpeed::HalfSecond:
      return 0.5f;
    case StateDamageTickSpeed::QuaterSecond:
      return 0.25f;
  }
  return 1;
}

void DamageableState::InflictForDuration(float duration, float dps) {
  // Without a configuration there is no tick speed to deal damage on.
  if (!_config) return;
  const float now = engine::Time::time();
  if (IsInfliced()) {
    // The end is replaced, not extended: with 5 s left, a new infliction of 2 s ends the state in
    // 2 s.
    _timeOfInflictionEnd = now + duration;
  } else {
    _damagePerTick = dps * DPSTickMultiplier();
    _timeOfInflictionEnd = now + duration;
    Begin();
  }
  _timeOfLastInflictionStart = now;
}

void DamageableState::Begin() {
  auto* controller = _gameFlow.Get();
  // A lapsed state may still be subscribed when it begins again before its closing tick; a second
  // subscription would double the damage.
  if (!_subscribedToTick && controller) {
    GameFlow::Tick* tick = &controller->OnTickOneSecond;
    if (_config->TickSpeed == StateDamageTickSpeed::HalfSecond) tick = &controller->OnTickHalfSecond;
    if (_config->TickSpeed == StateDamageTickSpeed::QuaterSecond) tick = &controller->OnTickQuaterSecond;
    _tickConnection = tick->Subscribe([this] { OnTick(); });
    _subscribedToTick = true;
  }
  if (!_config->EffectPrefab.empty()) {
    if (!_dsEffect) {
      if (auto* go = engine::ObjectPool::Instance().Spawn(_config->EffectPrefab.name))
        _dsEffect = go->GetComponent<DSEffect>();
    }
    if (auto* effect = _dsEffect.Get()) effect->Init(*_damageable);
  }
}

void DamageableState::OnTick() {
  // Damage comes before the end check, so the first tick after the end time still hurts. The
  // bearer may die of it, which is why Alive is asked afterwards.
  if (_damageable->Health() > 0 && _config->DoesDamage)
    _damageable->AddDamage(_damagePerTick, _config->DamageType, std::nullopt, false);
  if (!(IsInfliced() && _damageable->Alive())) InflicitonEnd();
}

void DamageableState::InflicitonEnd() {
  if (_subscribedToTick) {
    _tickConnection.Disconnect();
    _subscribedToTick = false;
  }
  if (auto* effect = _dsEffect.Get()) {
    effect->Despawned();
    engine::ObjectPool::Instance().Despawn(&effect->gameObject());
  }
  _dsEffect.Reset();
}

void DamageableState::EndInfliction() {
  if (IsInfliced() || _dsEffect) InflicitonEnd();
}

}  // namespace Quenzo
