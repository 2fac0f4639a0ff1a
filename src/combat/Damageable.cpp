/*
 * Keeps health and the status states in step through damage, death, healing and reuse. Damage that
 * empties the health goes through Kill, which tells the states first and then raises OnAnyKilled.
 * Init swaps in new states, and Despawn, also run on destruction, stops the current ones
 * listening.
 */
#include "combat/Damageable.h"

#include <algorithm>

#include "combat/DamageableStates.h"
#include "combat/PlayerController.h"
#include "config/PlayerConfig.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Service.h"

namespace Quenzo {

Damageable::Damageable() = default;
Damageable::~Damageable() = default;

float Damageable::TimeSinceLastTakeDamage() const { return engine::Time::time() - _timeOfLastTakeDamage; }

int Damageable::ExperienceWorth(const PlayerConfig& player) const { return player.BrickXP; }

void Damageable::Init() {
  _playerController = Service<PlayerController>::Get();

  // A tick may be running on the old states right now: stop them, keep them one life longer.
  if (_damageableStates) {
    _damageableStates->Unsubscribe();
    _damageableStates->Reset();
  }
  _retiredStates = std::move(_damageableStates);
  _damageableStates = std::make_unique<DamageableStates>();
  _damageableStates->Init(*this);
}

float Damageable::AddDamage(float damageAmount, DamageType /*damageType*/,
                            std::optional<DamageableStateParams> stateParams, bool /*isCriticalHit*/) {
  // The dead take no damage, so further hits cannot raise the death event again.
  if (_health <= 0) return 0;
  // Overkill is not counted: 5 damage on 3 health returns 3.
  const float taken = damageAmount < _health ? damageAmount : _health;
  _health = std::max(_health - damageAmount, 0.0f);
  if (_health <= 0) Kill();
  if (stateParams && _isInflictable && _damageableStates) _damageableStates->InflictState(*stateParams);
  return taken;
}

// May run twice, once from the pool and again from OnDestroy.
void Damageable::Despawn() {
  if (_damageableStates) _damageableStates->Unsubscribe();
}

void Damageable::OnDestroy() { Despawn(); }

void Damageable::Kill() {
  _health = 0;
  if (_damageableStates) _damageableStates->DamageableKilled();
  OnAnyKilled.Invoke(*this);
}

void Damageable::Removed() {
  if (_damageableStates) _damageableStates->DamageableRemoved();
}

void Damageable::Heal(float healAmount) {
  _health = std::min(_health + healAmount, static_cast<float>(_startingHealth));
  if (auto* vfx = _healOnceVFX.Get()) {
    auto& t = vfx->transform();
    // Turns the effect's up axis to the world's, so it plays upright however the bearer is tilted.
    t.SetRotation(engine::Quaternion::FromToRotation(t.up(), engine::Vector3::up) * t.rotation());
    vfx->Play();
  }
}

void Damageable::SetHealOnceVFX(engine::ParticleSystem* vfx) { _healOnceVFX = vfx; }

}  // namespace Quenzo
