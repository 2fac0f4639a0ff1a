/*
 * Counts a ball's brick hits in a flight and, at the configured number, bursts it into shards that
 * each get a target of their own. HitHittable does the counting and ShatterAndLaunchCrystals the
 * spawning; each launched shard carries a callback that frees its target and returns the shard to
 * the pool. The count starts again when the ball is fired.
 */
#include "combat/balls/CrystalBallCustomProjectile.h"

#include "combat/BattleBoard.h"
#include "combat/BattleServices.h"
#include "combat/Hittable.h"
#include "combat/Projectile.h"
#include "combat/balls/BallKindSupport.h"
#include "combat/balls/ShardAttack.h"
#include "config/CardConfigProperty.h"
#include "config/CustomProjectileConfigs.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"

namespace Quenzo {

using BallKindSupport::NewMetaMode;

void CrystalBallCustomProjectile::Init(Quenzo::Projectile& projectile) {
  CustomProjectile::Init(projectile);
  _customProjectilesConfig =
      std::dynamic_pointer_cast<ShardAttackCustomProjectilesConfig>(projectile.ProjectilesConfigShared());
}

void CrystalBallCustomProjectile::ProjectileFired() { _currentBounces = 0; }

void CrystalBallCustomProjectile::HitHittable(Hittable& hittable, engine::Vector3 /*direction*/) {
  if (!hittable.IsBoardBrick() || !_customProjectilesConfig) return;
  ++_currentBounces;
  // Equality makes it shatter once a flight: with a setting of 3, hits 1 and 2 do nothing, hit 3
  // shatters, and hit 4 onwards is only counted.
  if (_currentBounces != _customProjectilesConfig->NumberOfBouncesUntilShatter) return;
  ShatterAndLaunchCrystals();
  // In the new meta mode the ball is not called back here and its flight goes on after the
  // shatter.
  if (NewMetaMode()) return;
  if (auto* ball = Projectile()) {
    ball->SetIfProjectileCanCollect(true);
    ball->ReturnToPlayer();
  }
}

float CrystalBallCustomProjectile::GetShardDamageNewMetaMode() const {
  auto* ball = Projectile();
  return ball ? ball->GetNewMetaValue(CardConfigProperty::CardPropertyType::ShardDamage) : 1.0f;
}

void CrystalBallCustomProjectile::ShatterAndLaunchCrystals() {
  auto* ball = Projectile();
  const auto config = _customProjectilesConfig;
  if (!ball || !config) return;
  auto& pool = engine::ObjectPool::Instance();
  const engine::Vector3 at = ball->transform().position();
  BallKindSupport::PlayPooledEffect(_smashParticlePrefab, at);
  Battle::PlaySound("CrystalShardSmash");

  auto* board = Service<BattleBoard>::Get();
  const auto& templates = config->ShardPrefabs;
  std::size_t prefabIndex = 0;
  for (int i = 0; i < config->NumberOfShardsToSpawn && board && !templates.empty(); ++i) {
    Hittable* target = board->GetClosestDamageable(board->GetRandomPositionWithinThePlayableBounds(0), true, false);
    // Each shard searches from a fresh random point, which spreads the targets over the board. A
    // search that finds nothing uses up its turn, so fewer shards than configured may fly.
    if (!target) continue;
    target->SetAsTargetedForAttack(true);
    const std::string& name = templates[prefabIndex].name;
    // Advanced before the spawn, so a failed spawn uses up its template too. With 2 templates, 5
    // shards take 0, 1, 0, 1, 0.
    prefabIndex = (prefabIndex + 1) % templates.size();
    auto [damage, critical] =
        BallKindSupport::CharacterDamage(config->CustomDamageType, config->CustomDamageMultiplier);
    // Only the amount is replaced; the critical flag still comes from the character's roll.
    if (NewMetaMode()) damage = GetShardDamageNewMetaMode();
    auto* go =
        pool.Spawn(name, at + engine::Vector3::up + engine::Random::insideUnitSphere(), engine::Quaternion::identity);
    auto* shard = go ? go->GetComponent<ShardAttack>() : nullptr;
    if (!shard) {
      // The mark has to be lifted here, as no shard will run the callback that normally does it.
      target->SetAsTargetedForAttack(false);
      if (go) pool.Despawn(go);
      continue;
    }
    // The callback runs after this method has returned, when either object may be gone, so it
    // holds Refs and checks them instead of keeping raw pointers.
    engine::Ref<Hittable> aimedAt(target);
    engine::Ref<engine::GameObject> shardObject(go);
    shard->AttackDamageable(*target, damage, critical, config->CustomDamageType, [aimedAt, shardObject] {
      if (auto* t = aimedAt.Get()) t->SetAsTargetedForAttack(false);
      if (auto* s = shardObject.Get()) engine::ObjectPool::Instance().Despawn(s);
    });
  }
}

}  // namespace Quenzo
