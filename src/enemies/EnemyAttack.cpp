/*
 * Strikes a target over several frames: the body moves 0.4 units towards it in 0.15 seconds, the
 * damage is dealt at the far point, and the body moves back to where it began. The striker, its
 * level and its configuration come from the Enemy component on the same object.
 */
#include "enemies/EnemyAttack.h"

#include "combat/Damageable.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

namespace {
constexpr float cLungeDistance = 0.4f;
constexpr float cLungeSeconds = 0.15f;
}  // namespace

Enemy* EnemyAttack::OwnEnemy() const { return GetComponent<Enemy>(); }

float EnemyAttack::AttackDamage() const {
  const Enemy* enemy = OwnEnemy();
  const EnemyConfig* config = enemy ? enemy->Config() : nullptr;
  return config ? config->GetAttackValueForLevel(enemy->EnemyLevel()) : 0.0f;
}

engine::Routine EnemyAttack::AttackRoutine(engine::Ref<Damageable> target) {
  Enemy* enemy = OwnEnemy();
  if (!enemy || !target) co_return;
  engine::Transform& body = enemy->transform();
  const engine::Vector3 home = body.position();
  engine::Vector3 towards = target->transform().position() - home;
  towards.y = 0;
  const float length = towards.Magnitude();
  // With the target at (3, 0, 4) from home the length is 5, so the step is (0.24, 0, 0.32). A
  // target straight above or below has almost no level distance, and dividing by it is avoided.
  if (length > 1e-5f) towards = towards / length * cLungeDistance;
  engine::Tween out = engine::Tween::Move(body, home + towards, cLungeSeconds).SetEase(engine::Ease::OutSine);
  while (out.IsActive()) co_await engine::NextFrame();
  const EnemyConfig* config = enemy->Config();
  // The target may have died or gone during the lunge's frames, so it is fetched again here.
  if (Damageable* hit = target.Get(); hit && hit->Alive() && enemy->Alive())
    hit->AddDamage(AttackDamage(), config ? config->DamageType : DamageType::Standard, std::nullopt, false);
  if (!enemy->Alive()) co_return;
  engine::Tween back = engine::Tween::Move(body, home, cLungeSeconds).SetEase(engine::Ease::InSine);
  while (back.IsActive()) co_await engine::NextFrame();
}

}  // namespace Quenzo
