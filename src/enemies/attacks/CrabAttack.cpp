/*
 * Moves the crab to its target and back along one cubic curve, with the strike between the two
 * tweens. The way out keeps updating the curve's end; the way back runs the same curve from 1 to
 * 0, so the crab returns to the spot it left. The enemy's life is tested before the strike's wait
 * and again before the jump home.
 */
#include "enemies/attacks/CrabAttack.h"

#include <algorithm>
#include <memory>

#include "combat/Damageable.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/attacks/AttackRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

namespace {
constexpr float cDefaultJumpClipSeconds = 1.2f;
constexpr float cDefaultAttackClipSeconds = 0.6f;
}  // namespace

// Gives 0 without an enemy or a config, as there is then no level multiplier to read.
float CrabAttack::CrabDamage() const {
  const Enemy* enemy = OwnEnemy();
  const EnemyConfig* config = enemy ? enemy->Config() : nullptr;
  return config ? config->GetAttackMultuplierForLevel(enemy->EnemyLevel()) : 0;
}

engine::Vector3 CrabAttack::Bezier(engine::Vector3 s, engine::Vector3 c1, engine::Vector3 c2, engine::Vector3 e,
                                   float t) {
  // The weights add up to 1, so t = 0 gives s and t = 1 gives e. On level ground with both control
  // points 3 up, the middle lies at 3/8 × 3 + 3/8 × 3 = 2.25, the top of the jump.
  const float u = 1 - t;
  return u * u * u * s + 3 * u * u * t * c1 + 3 * u * t * t * c2 + t * t * t * e;
}

engine::Routine CrabAttack::AttackRoutine(engine::Ref<Damageable> target) {
  Enemy* enemy = OwnEnemy();
  if (!enemy || !target) co_return;
  engine::Transform& body = enemy->transform();
  // Shared with the tweens, which may outlive a stopped attack.
  struct Curve {
    engine::Vector3 s, c1, c2, e;
  };
  auto curve = std::make_shared<Curve>();
  curve->s = body.position();
  curve->e = target->transform().position() + cLandingDistance * engine::Vector3::forward;
  curve->c1 = curve->s + cJumpHeight * engine::Vector3::up;
  curve->c2 = curve->e + cJumpHeight * engine::Vector3::up;
  // The default 1.2 s at a clip speed of 1.5 makes 0.8 s. The way out takes 0.2 s less, here 0.6
  // s, and never less than 0; the way back takes the full 0.8 s.
  const float jump = ClipLength(enemy->gameObject(), "Jump", cDefaultJumpClipSeconds) / cClipSpeed;
  engine::Ref<engine::Transform> moving(&body);
  auto follow = [curve, moving, target](float t) {
    // The landing keeps up with the target; the curve's far control point does not.
    if (target) curve->e = target->transform().position() + cLandingDistance * engine::Vector3::forward;
    if (moving) moving->SetPosition(Bezier(curve->s, curve->c1, curve->c2, curve->e, t));
  };
  engine::Tween in = engine::Tween::Float(0, 1, std::max(jump - 0.2f, 0.0f), follow)
                         .SetEase(engine::Ease::Linear)
                         .SetTarget(&enemy->gameObject());
  co_await in;
  if (!enemy->Alive()) co_return;
  co_await engine::WaitForSeconds(ClipLength(enemy->gameObject(), "Attack", cDefaultAttackClipSeconds) / cClipSpeed);
  // The target may have died or gone during the jump and the wait, so it is looked up afresh.
  if (Damageable* hit = target.Get(); hit && hit->Alive())
    hit->AddDamage(CrabDamage(), enemy->Config() ? enemy->Config()->DamageType : DamageType::Standard, std::nullopt,
                   false);
  if (!enemy->Alive()) co_return;
  const engine::Quaternion r0 = body.rotation();
  const engine::Quaternion rb = engine::Quaternion::LookRotation(engine::Vector3::back);
  auto back = [curve, moving, r0, rb](float t) {
    if (!moving) return;
    // t falls from 1 to 0, so 1 - t turns the crab from its present rotation to facing back by the
    // time it is home.
    moving->SetRotation(engine::Quaternion::Slerp(r0, rb, 1 - t));
    moving->SetPosition(Bezier(curve->s, curve->c1, curve->c2, curve->e, t));
  };
  engine::Tween out = engine::Tween::Float(1, 0, jump, back).SetTarget(&enemy->gameObject());
  co_await out;
}

}  // namespace Quenzo
