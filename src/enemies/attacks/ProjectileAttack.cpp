/*
 * Takes a thrown object from the pool, grows it beside the enemy and hands it to
 * ProjectileAttackDamageable, which flies it and deals the damage. The routine owns the object
 * until the throw and must give it back to the pool if it stops before that. After the throw the
 * object looks after itself, and the routine only waits for the end of the flight. A callback on
 * landing can leave a status area at the target.
 */
#include "enemies/attacks/ProjectileAttack.h"

#include "combat/AreaStateEffector.h"
#include "combat/Damageable.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/attacks/AttackRules.h"
#include "enemies/attacks/ProjectileAttackDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

// The result points into the enemy's config, so it must not be kept longer than the config lives.
const ProjectileAttackParamaters* ProjectileAttack::ChosenParameters() const {
  const Enemy* enemy = OwnEnemy();
  const EnemyConfig* config = enemy ? enemy->Config() : nullptr;
  if (!config) return nullptr;
  const auto& chosen =
      enemy->IsFriend() ? config->FriendProjectileAttackParamaters : config->ProjectileAttackParamaters;
  return chosen ? &*chosen : nullptr;
}

engine::Routine ProjectileAttack::AttackRoutine(engine::Ref<Damageable> target) {
  Enemy* enemy = OwnEnemy();
  const EnemyConfig* config = enemy ? enemy->Config() : nullptr;
  const ProjectileAttackParamaters* parameters = ChosenParameters();
  // This also covers a missing enemy or config, for which ChosenParameters returns null; past this
  // block enemy is known to be set.
  if (!parameters || parameters->ProjectilePrefab().empty()) {
    engine::Log::Error(
        "Enemy config projectile attack parameter prefab is null on this config... Exiting projectile attack routine" +
        (config ? config->Name : std::string()));
    co_return;
  }
  co_await engine::NextFrame();
  if (!target || !enemy->Alive()) co_return;
  engine::Transform& body = enemy->transform();
  engine::Vector3 flat = target->transform().position() - body.position();
  // Without the height difference the enemy turns level and does not tip toward a higher or lower
  // target.
  flat.y = 0;
  // Not awaited: the enemy turns while the object is summoned.
  if (flat.SqrMagnitude() > 1e-10f)
    engine::Tween::Rotate(body, engine::Quaternion::LookRotation(flat).EulerAngles(), 0.2f);

  const float size = enemy->_size;
  // Without a spawn point the object appears ahead of and above the enemy in step with its size:
  // at _size 2, 1 ahead and 2 up.
  const engine::Vector3 at = _projectileSpawnPoint
                                 ? _projectileSpawnPoint->position()
                                 : body.position() + size * (0.5f * body.forward() + engine::Vector3::up);
  engine::GameObject* go = engine::ObjectPool::Instance().Spawn(parameters->ProjectilePrefab().name, at,
                                                                engine::Quaternion::LookRotation(body.forward()));
  auto* thrown = go ? go->GetComponent<ProjectileAttackDamageable>() : nullptr;
  if (!thrown) {
    engine::Log::Error("[ProjectileAttack] '" + parameters->ProjectilePrefab().name + "' is no thrown object");
    // The object came out of the pool, so it goes back even though it cannot be thrown.
    if (go) engine::ObjectPool::Instance().Despawn(go);
    co_return;
  }
  engine::Ref<ProjectileAttackDamageable> held(thrown);
  // Grows from a tenth of its scale to that scale × the enemy's size: a scale of 1 at _size 2 goes
  // from 0.1 to 2.
  const engine::Vector3 scale = go->transform().localScale();
  go->transform().SetLocalScale(scale * 0.1f);
  engine::Tween grow = engine::Tween::Scale(go->transform(), scale * size, _summonProjectileTweenTime);
  co_await grow;
  co_await engine::WaitForSeconds(_delayBeforeAttacking);
  // The enemy or its target may have gone while the object grew.
  if (!held || !target || !enemy->Alive()) {
    // Not thrown yet, so no flight will return it to the pool.
    if (held) engine::ObjectPool::Instance().Despawn(&held->gameObject());
    co_return;
  }
  // In the new meta the base is 2, so a difficulty of 1.5 makes 3.
  const ThrowDamage damage = ThrowDamageFor(*enemy, 2);
  const engine::Ref<Damageable>& victim = target;
  // Read before the throw, so the callback does not need the parameters pointer.
  const bool leavesArea = parameters->CreatesAreaStateEffector;
  // The object flies on its own: the thrower may be gone by the time it lands.
  const engine::Ref<ProjectileAttack> thrower(this);
  held->InitialiseAndAttackDamageable(*target, damage.baseDamage, damage.multiplier, damage.isCriticalHit, *parameters,
                                      [thrower, victim, leavesArea] {
                                        if (leavesArea && victim && thrower) thrower->DoAreaStateEffector(*victim);
                                      });
  // A thrown object that no longer exists has landed.
  while (held && held->IsDoingRoutine()) co_await engine::NextFrame();
}

// Called on landing, so the enemy and its parameters are looked up again, and the area lies where
// the target stands by then.
void ProjectileAttack::DoAreaStateEffector(Damageable& target) {
  const ProjectileAttackParamaters* parameters = ChosenParameters();
  const Enemy* enemy = OwnEnemy();
  if (!parameters || !enemy || parameters->AreaStateEffectorPrefab().empty()) return;
  engine::GameObject* go = engine::ObjectPool::Instance().Spawn(
      parameters->AreaStateEffectorPrefab().name, target.transform().position(), engine::Quaternion::identity);
  auto* area = go ? go->GetComponent<AreaStateEffector>() : nullptr;
  if (!area) return;
  // The status comes from the enemy's config, but the duration and radius come from the throw
  // parameters.
  const EnemyConfig* config = enemy->Config();
  area->ActivateAreaDamage(
      config ? config->DamageableStateParams.value_or(DamageableStateParams{}) : DamageableStateParams{},
      parameters->AreaStateActiveDuration(), parameters->AreaStateActiveRadius(), enemy->IsFriend(), 0);
}

}  // namespace Quenzo
