/*
 * Carries one shot from launch to hit: an attack call stores the settings, StartFlight measures
 * the path, FixedUpdate moves the object along an arc and Strike deals the damage and destroys it.
 * Update runs beside this and grows the object to full size. `_flying` gates the movement and
 * `_done` lets the end callback run once per attack. The target is held through a Ref, so if it
 * disappears the shot flies on to the last position seen.
 */
#include "loadout/EnemyAttackCharacterProjectile.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "combat/BattleServices.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/Hittable.h"
#include "combat/PlayerController.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "foundation/Service.h"

namespace Quenzo {

using engine::Vector3;

Vector3 EnemyAttackCharacterProjectile::ArcPoint(Vector3 start, Vector3 end, float t, float height) {
  // The last physics step can carry t past 1; clamping makes that step land on `end`. With height
  // 2 the lift is about 1.41 at t = 0.25, 2 at 0.5 and back to 0 at 1.
  t = std::clamp(t, 0.0f, 1.0f);
  return engine::Lerp(start, end, t) + Vector3::up * (height * std::sin(t * std::numbers::pi_v<float>));
}

void EnemyAttackCharacterProjectile::InitialiseAndAttack(Hittable& enemy, float attackSpeed, float attackHeight) {
  auto* players = Service<PlayerController>::Get();
  Character* character = players ? players->Character() : nullptr;
  const auto* properties = character ? character->CharacterProperties() : nullptr;
  auto* finder = ConfigFinder::Instance();
  const auto* abilities = finder ? finder->AllAbilitiesConfig() : nullptr;
  // With neither a character nor the config at hand the damage is 1 × 10 = 10.
  const float damage = static_cast<float>((properties ? properties->CharacterMaxAttack() : 1) *
                                          (abilities ? abilities->MagicAttackCharacterAttackMultiplier : 10));
  // This call starts the flight itself, so the flag has to be cleared after it. Update calls
  // StartFlight again once the growth ends, which measures the path afresh from where both stand
  // then.
  AttackWithDamage(enemy, damage, false, attackSpeed, attackHeight, cScaleInSeconds, nullptr);
  // The flight waits for the scale-in.
  _flying = false;
}

void EnemyAttackCharacterProjectile::AttackWithDamage(Hittable& target, float damage, bool critical, float attackSpeed,
                                                      float attackHeight, float scaleInSeconds,
                                                      std::function<void()> onDone) {
  _enemyToAttack = &target;
  _damage = damage;
  _critical = critical;
  // The floor keeps StartFlight's division finite for a zero or negative speed.
  _speed = std::max(attackSpeed, 1e-3f);
  _height = attackHeight;
  _onDone = std::move(onDone);
  _done = false;
  _isDoingRoutine = true;
  // Read before the shrink below, because Update multiplies this value back up to full size.
  _fullScale = transform().localScale();
  _scaleSeconds = scaleInSeconds;
  _scaleTime = 0;
  if (_scaleSeconds > 0) transform().SetLocalScale(_fullScale * 0.1f);
  StartFlight();
}

void EnemyAttackCharacterProjectile::StartFlight() {
  _start = transform().position();
  Hittable* target = _enemyToAttack.Get();
  _lastTargetPosition = target ? target->transform().position() : _start;
  // The flight time is fixed at launch: 10 units at speed 5 take 2 seconds. A target that moves
  // bends the path but does not change the arrival time.
  _duration = (_lastTargetPosition - _start).Magnitude() / _speed;
  _t = 0;
  _flying = true;
}

void EnemyAttackCharacterProjectile::Update() {
  if (_done || _scaleSeconds <= 0 || _scaleTime >= _scaleSeconds) return;
  _scaleTime += engine::Time::deltaTime();
  const float k = std::min(1.0f, _scaleTime / _scaleSeconds);
  transform().SetLocalScale(_fullScale * (0.1f + 0.9f * engine::Evaluate(engine::Ease::OutElastic, k)));
  // The magic attack's own projectile leaves only once it has grown.
  if (k >= 1 && !_flying && !_done) StartFlight();
}

void EnemyAttackCharacterProjectile::FixedUpdate() {
  if (!_flying || _done) return;
  if (Hittable* target = _enemyToAttack.Get()) _lastTargetPosition = target->transform().position();
  // A target at the starting point gives duration 0, so the shot strikes on its first step.
  _t = _duration <= 0 ? 1.0f : _t + engine::Time::fixedDeltaTime() / _duration;
  const Vector3 next = ArcPoint(_start, _lastTargetPosition, _t, _height);
  const Vector3 step = next - transform().position();
  // A step of almost no length has no direction to face, so the old facing stays.
  if (step.SqrMagnitude() > 1e-10f) transform().SetForward(step.Normalized());
  transform().SetPosition(next);
  if (_t >= 1) Strike();
}

void EnemyAttackCharacterProjectile::Strike() {
  _flying = false;
  Hittable* target = _enemyToAttack.Get();
  // A dead or vanished target takes no damage, yet the shot still finishes and is destroyed.
  if (target && target->Alive()) {
    target->AddDamage(_damage, DamageType::Standard, std::nullopt, _critical);
    Battle::PlaySound("BrickAttackHitPlayer");
  }
  Finish();
  engine::Destroy(&gameObject());
}

void EnemyAttackCharacterProjectile::Finish() {
  // Strike finishes before it destroys the object, and OnDestroy then comes here again; this check
  // stops a second run.
  if (_done) return;
  _done = true;
  _isDoingRoutine = false;
  if (auto done = std::move(_onDone)) done();
}

void EnemyAttackCharacterProjectile::OnDestroy() { Finish(); }

}  // namespace Quenzo
