#pragma once
#include <optional>

#include "config/AllDamagebleStatesConfig.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Quenzo {

class Damageable;
class DSEffect;
class GameFlow;

// One status state of one damageable (burning, frozen, ...). In force while its end time
// lies in the future; while in force it deals its damage on the tick of its own speed.
class DamageableState {
 public:
  // `config` may be none when the catalogue lacks the type; such a state never takes hold.
  DamageableState(std::optional<DamagebleStateConfig> config, Damageable& bearer);
  ~DamageableState();
  DamageableState(const DamageableState&) = delete;
  DamageableState& operator=(const DamageableState&) = delete;

  bool IsInfliced() const { return TimeRemainingInState() > 0; }
  float TimeRemainingInState() const;
  float TimeSinceLastInfictionStart() const;
  const std::optional<DamagebleStateConfig>& Config() const { return _config; }
  Quenzo::StateType StateType() const { return _config ? _config->StateType : Quenzo::StateType::None; }
  float DamagePerTick() const { return _damagePerTick; }
  bool SubscribedToTick() const { return _subscribedToTick; }

  // A state in force only gets its end moved to now + duration (its first damage rate,
  // visual and tick stay); otherwise it begins afresh.
  void InflictForDuration(float duration, float dps);
  // Ends the state when it is in force or still shows a visual; the end time stays.
  void EndInfliction();
  void OnTick();
  // 1, 0.5 or 0.25 for the one-second, half-second and quarter-second speeds.
  float DPSTickMultiplier() const;

 private:
  void Begin();
  void InflicitonEnd();

  float _timeOfInflictionEnd = 0;
  float _timeOfLastInflictionStart = 0;
  std::optional<DamagebleStateConfig> _config;
  float _damagePerTick = 0;
  Damageable* _damageable;  // the bearer owns this state
  engine::Ref<GameFlow> _gameFlow;
  engine::Ref<DSEffect> _dsEffect;
  bool _subscribedToTick = false;
  engine::Connection _tickConnection;
};

}  // namespace Quenzo
