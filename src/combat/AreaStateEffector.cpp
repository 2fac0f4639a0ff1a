/*
 * Runs one timed damage area from activation to its return to the pool. ActivateAreaDamage stores
 * the parameters, starts a tween that grows the radius and makes the first pulse; Update then
 * repeats the pulse or ends the area, going by two timestamps in engine time. Both paths share
 * Inflict, which reads whatever radius the tween has reached.
 */
#include "combat/AreaStateEffector.h"

#include "combat/AreaParticleSystem.h"
#include "combat/Character.h"
#include "combat/DamageableStates.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

void AreaStateEffector::ActivateAreaDamage(const DamageableStateParams& params, float activeDuration, float radius,
                                           bool isFriendly, float increaseRadiusDuration) {
  _damageableStateParams = params;
  _activeDuration = activeDuration;
  _isFriendly = isFriendly;
  _isActive = true;
  _timeActivated = engine::Time::time();
  // The growth starts from here: the first touch and the particles never take the size of
  // the area's last use (a fresh fire area of 1.5 would burn out to 3 at once).
  _areaEffectorRadius = increaseRadiusDuration > 0 ? 0.1f : radius;
  engine::Ref<AreaStateEffector> self(this);
  // The tween writes through a Ref, so a step that comes after this component is gone changes
  // nothing.
  engine::Tween::Float(0.1f, radius, increaseRadiusDuration, [self](float value) {
    if (auto* e = self.Get()) e->_areaEffectorRadius = value;
  }).SetTarget(this);
  for (auto& ref : _areaParticles) {
    if (auto* area = ref.Get()) {
      area->SetRadius(_areaEffectorRadius);
      area->EmitParticles();
    }
  }
  Inflict();
}

void AreaStateEffector::Update() {
  if (!_isActive) return;
  const float now = engine::Time::time();
  // Expiry is tested before the pulse, so the area ends without a last strike: with a duration of
  // 4, pulses come at 0 and just after 1, 2 and 3 seconds, and the check at 4 deactivates.
  if (now - _timeActivated >= _activeDuration)
    Deactivate();
  else if (now - _timeLastEffected > 1.0f)
    Inflict();
}

void AreaStateEffector::Inflict() {
  _timeLastEffected = engine::Time::time();
  for (engine::Collider* collider : engine::Physics::OverlapSphere(transform().position(), _areaEffectorRadius)) {
    auto* damageable = collider->GetComponent<Damageable>();
    if (!damageable) continue;
    if (_isFriendly && collider->GetComponent<Character>()) continue;
    if (damageable->IsInflictable())
      if (auto* states = damageable->DamagebleStates()) states->InflictState(_damageableStateParams);
  }
}

void AreaStateEffector::Deactivate() {
  _isActive = false;
  for (auto& ref : _areaParticles)
    if (auto* area = ref.Get()) area->StopEmittingParticles();
  // The delay of 3 leaves the object in the scene after emission stops; the cleared flag keeps
  // Update from pulsing meanwhile.
  engine::ObjectPool::Instance().Despawn(&gameObject(), 3.0f);
}

}  // namespace Quenzo
