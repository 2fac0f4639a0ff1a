#pragma once
#include <map>
#include <memory>

#include "config/DamageKinds.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Quenzo {

class Damageable;
class DamageableState;
class GameFlow;
struct DamagebleStateConfig;

// Combines a state configuration's movement and animation factors into the running ones.
void MultiplyByConfig(DSProperties& properties, const DamagebleStateConfig& stateConfig);

// The status states of one damageable: one state per type, made once per Init and reused
// for every infliction, and the combined speed factors of those in force.
class DamageableStates {
 public:
  using StateType = Quenzo::StateType;
  using StateDamageTickSpeed = Quenzo::StateDamageTickSpeed;

  DamageableStates();
  ~DamageableStates();
  DamageableStates(const DamageableStates&) = delete;
  DamageableStates& operator=(const DamageableStates&) = delete;

  void Init(Damageable& bearer);
  void InflictState(const DamageableStateParams& params);
  // Nothing happens on a dead, uninflictable or blocked bearer, or for None.
  void InflictState(StateType stateType, float dps, float duration);
  bool StateIsActive(StateType stateType) const;
  DamageableState* GetState(StateType stateType) const;
  void SetCanBeInflicted(bool canBeInflicted) { _canBeInflicted = canBeInflicted; }
  void DamageableKilled() { EndAll(); }
  void DamageableRemoved() { EndAll(); }
  void Reset() { EndAll(); }
  void Unsubscribe();

  const Quenzo::DSProperties& DSProperties() const { return _dsProperties; }
  bool HasAnyState() const { return _hasAnyState; }
  bool CanBeInflicted() const { return _canBeInflicted; }

 private:
  void OnQuaterTick();
  void EndAll();

  Quenzo::DSProperties _dsProperties;
  bool _hasAnyState = false;
  bool _canBeInflicted = true;
  std::map<StateType, std::unique_ptr<DamageableState>> _allStates;
  engine::Ref<GameFlow> _gameFlow;
  Damageable* _damageable = nullptr;  // the bearer owns this object
  engine::Connection _quaterTickConnection;
};

}  // namespace Quenzo
