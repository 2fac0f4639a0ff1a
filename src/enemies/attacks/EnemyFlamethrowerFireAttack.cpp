/*
 * Turns the enemy to the start of a sweep, then runs the flame along it with a tween whose
 * callback also turns the body and tests for the hit. The burning point is a shared vector: the
 * first tween faces it, the second moves it. _hasHit is cleared before each sweep and set by the
 * first hit, which limits a sweep to one burn.
 */
#include "enemies/attacks/EnemyFlamethrowerFireAttack.h"

#include <cmath>
#include <memory>

#include "combat/AimingTrigger.h"
#include "combat/Character.h"
#include "combat/Damageable.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/attacks/AttackRules.h"
#include "enemies/attacks/FlameBeam.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "level/sections/LevelSection.h"

namespace Quenzo {

void EnemyFlamethrowerFireAttack::AddDamageToDamageable(Damageable& damageable, float damageAmount,
                                                        float damageMultiplier) {
  // A target already at 0 health takes neither damage nor status.
  if (damageable.Health() <= 0) return;
  const Enemy* enemy = OwnEnemy();
  const EnemyConfig* config = enemy ? enemy->Config() : nullptr;
  const ProjectileAttackParamaters* p =
      config && config->ProjectileAttackParamaters ? &*config->ProjectileAttackParamaters : nullptr;
  std::optional<DamageableStateParams> state;
  if (p && p->InflictsDamageableState()) {
    DamageableStateParams params = p->DamageableStateParams().value_or(DamageableStateParams{});
    // The status grows with the hit and drops to a tenth in the new meta: a DPS of 20 at
    // multiplier 1 becomes 2.
    params.DPS *= damageMultiplier * (NewMetaMode() ? 0.1f : 1.0f);
    state = params;
  }
  // The fraction is cut before the multiplier applies: 3.7 × 2 gives 6, not 7.4.
  damageable.AddDamage(std::trunc(damageAmount) * damageMultiplier, p ? p->DamageType() : DamageType::Standard, state,
                       false);
}

engine::Routine EnemyFlamethrowerFireAttack::AttackRoutine(engine::Ref<Damageable> target) {
  Enemy* enemy = OwnEnemy();
  LevelSection* section = enemy ? enemy->Section() : nullptr;
  const AimingTrigger* aiming = section ? section->GetAimingTrigger() : nullptr;
  if (!enemy || !aiming) co_return;
  engine::Ref<Enemy> self(enemy);
  // The sweep runs along the aiming line, from the board's far x edge to its near one.
  auto sweep = std::make_shared<engine::Vector3>(aiming->transform().position());
  // Only x changes in the sweep; y and z stay those of the aiming line. A section at x = 10 that
  // is 6 wide is swept from 16 to 10.
  sweep->x = static_cast<float>(section->WorldCell().x + section->GridSize().x);
  const float endX = static_cast<float>(section->WorldCell().x);
  auto face = [self, sweep](float /*t*/) {
    if (self) self->TurnToFaceDirection(*sweep - self->transform().position());
  };
  engine::Tween turn = engine::Tween::Float(0, 1, _delayBeforeAttack, face).SetTarget(&enemy->gameObject());
  co_await turn;
  if (!self || !enemy->Alive()) co_return;
  engine::Ref<FlameBeam> flame = _flamethrowerVFX;
  if (flame) flame->Play();
  _hasHit = false;
  // The callback runs on every step of the tween, and the enemy, the flame or the attack may go in
  // between, so it holds references it can test.
  engine::Ref<EnemyFlamethrowerFireAttack> attack(this);
  auto burn = [self, sweep, flame, attack, target](float x) {
    sweep->x = x;
    if (!self) return;
    self->TurnToFaceDirection(*sweep - self->transform().position());
    if (flame) flame->PointAt(*sweep);
    const Character* character = PlayerCharacter();
    if (!attack || attack->_hasHit || !character || !target) return;
    // Must come after the turn above, as it tests the facing the enemy has just taken.
    if (self->IsFacingDirection(character->transform().position() - self->transform().position())) {
      // A tenth of the starting health: 37 gives 3.7, which lands as 3 once the fraction is cut.
      attack->AddDamageToDamageable(*target, static_cast<float>(target->StartingHealth()) * 0.1f, 1);
      attack->_hasHit = true;
    }
  };
  engine::Tween pass = engine::Tween::Float(sweep->x, endX, _attackSpeed, burn).SetTarget(&enemy->gameObject());
  co_await pass;
  if (flame) flame->Stop();
}

}  // namespace Quenzo

namespace Quenzo {

void EnemyFlamethrowerFireAttack::AddTo(engine::GameObject& go, const EnemyConfig* /*config*/) {
  auto* attack = go.AddComponent<EnemyFlamethrowerFireAttack>();
  // The mouth lies 0.8 up and 0.35 forward from the enemy's origin.
  attack->_flamethrowerVFX = FlameBeam::AddTo(go, {0, 0.8f, 0.35f});
}

}  // namespace Quenzo
