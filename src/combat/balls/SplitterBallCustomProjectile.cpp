/*
 * Counts a ball's bounces and, at the configured number, replaces it with a fan of smaller balls.
 * The same class serves both roles, told apart by _isSplitProjectile: an original goes home after
 * splitting, while a split ball goes back to the pool. SplitAndSpawnBalls takes each new ball from
 * the pool, marks it through InitialiseAsSplitProjectile and then fires it. The counters start
 * again when a ball returns to the player, reaches the backpack or is disabled.
 */
#include "combat/balls/SplitterBallCustomProjectile.h"

#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/ConfigFinder.h"
#include "config/CustomProjectileConfigs.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
// Null when there is no player controller, no character or no ball list, so callers must test the
// result.
CharacterProjectiles* PlayersBalls() {
  auto* players = Service<PlayerController>::Get();
  auto* character = players ? players->Character() : nullptr;
  return character ? character->CharacterProjectiles() : nullptr;
}
}  // namespace

void SplitterBallCustomProjectile::Init(Quenzo::Projectile& projectile) {
  CustomProjectile::Init(projectile);
  // A split ball already has its config and split count from InitialiseAsSplitProjectile; going on
  // would set the count back to 0 and let it split too often.
  if (_isSplitProjectile) return;
  _timesSplit = 0;
  _customProjectileConfig =
      std::dynamic_pointer_cast<SplitterBallCustomProjectilesConfig>(projectile.ProjectilesConfigShared());
}

void SplitterBallCustomProjectile::InitialiseAsSplitProjectile(
    Quenzo::Projectile& projectile, std::shared_ptr<SplitterBallCustomProjectilesConfig> splitterBallProjectileConfig,
    int timesSplit) {
  _projectile = &projectile;
  _isSplitProjectile = true;
  projectile.ShowModel(true);
  _customProjectileConfig = std::move(splitterBallProjectileConfig);
  _bounceCount = _madeHitCount = 0;
  _timesSplit = timesSplit;
  projectile.SetProjectileConfig(_customProjectileConfig);
  projectile.InitAsClonedProjectile();
  if (auto* balls = PlayersBalls()) balls->AddSpawnedProjectileInPlay(projectile);
}

void SplitterBallCustomProjectile::BouncedOffHittable(Hittable& /*hittable*/, engine::Vector3 bounceDirection) {
  const auto* config = _customProjectileConfig.get();
  if (!config || _timesSplit >= config->TimesAllowedToSplit()) return;
  ++_bounceCount;
  // The bounce that reaches the number splits at once: with 3 configured, bounces 1 and 2 only
  // count and the third splits.
  if (_bounceCount >= config->NumberOfBouncesUntilSplit())
    SplitAndSpawnBalls(config->NumberOfBallsToSplitInto(), bounceDirection);
}

void SplitterBallCustomProjectile::SplitAndSpawnBalls(int numberToSpawn, engine::Vector3 direction) {
  auto* game = ConfigFinder::Game();
  if (game && game->NewMetaMode()) return;
  auto* ball = Projectile();
  auto config = _customProjectileConfig;
  if (!ball || !config) return;
  // Raised before the loop, because the new balls inherit the count. After a first split they
  // carry 1: with a limit of 1 in their own config they cannot split, with 2 they can do so once
  // more.
  ++_timesSplit;
  auto splitConfig = config->SplitProjectileConfig();
  const auto& prefab = config->SplitProjectilePrefab();
  auto& pool = engine::ObjectPool::Instance();
  for (int i = 0; i < numberToSpawn && splitConfig && !prefab.empty(); ++i) {
    const float angle = GetLaunchAngle(config->AngleArcSizeToAddOnSplit(), i, numberToSpawn);
    auto* go = pool.Spawn(prefab.name, ball->transform().position(), ball->transform().rotation());
    auto* split = go ? go->GetComponent<Quenzo::Projectile>() : nullptr;
    auto* kind = go ? go->GetComponent<SplitterBallCustomProjectile>() : nullptr;
    if (!split || !kind) {
      // An object without both components cannot act as a split ball, so it goes straight back and
      // the fan has a gap at that angle.
      if (go) pool.Despawn(go);
      continue;
    }
    kind->InitialiseAsSplitProjectile(*split, splitConfig, _timesSplit);
    split->FireInDirection(engine::Quaternion::AngleAxis(angle, engine::Vector3::up) * direction, nullptr);
    // Smaller than the ball that fired them, whatever size the pool keeps its balls at.
    go->transform().SetLocalScale(ball->transform().localScale() * config->ScaleReductionPerSplit());
  }
  if (_isSplitProjectile) {
    DespawnSpawnedProjectile();
  } else {
    // The original travels home unseen; FinishedAddToBackPack shows its model again.
    ball->ShowModel(false);
    ReturnSplitBallToPlayer();
  }
}

float SplitterBallCustomProjectile::GetLaunchAngle(float maxArcSize, int index, int maxStep) {
  // Cuts the arc into equal slices and aims at the middle of each. An arc of 90 with 3 balls gives
  // slices of 30 and angles of -30, 0 and 30; a single ball gets 0. maxStep must not be 0.
  const float step = maxArcSize / static_cast<float>(maxStep);
  return step * 0.5f + (step * static_cast<float>(index) - maxArcSize * 0.5f);
}

void SplitterBallCustomProjectile::ReturnSplitBallToPlayer() {
  auto* ball = Projectile();
  if (!ball) return;
  ball->MakeDynamicCollectable();
  ball->ReturnToPlayer();
}

void SplitterBallCustomProjectile::MadeHit() {
  if (!_isSplitProjectile || !_customProjectileConfig) return;
  ++_madeHitCount;
  // The limit itself is survived: with 2 configured, the third hit removes the ball.
  if (_madeHitCount > _customProjectileConfig->NumberOfBouncesBeforeClonedBallDespawns()) DespawnSpawnedProjectile();
}

void SplitterBallCustomProjectile::CrossedBackOverLine() { DespawnSpawnedProjectile(); }

void SplitterBallCustomProjectile::ReturnedToPlayer() {
  ResetCounters();
  if (_isSplitProjectile) DespawnSpawnedProjectile();
}

void SplitterBallCustomProjectile::FinishedAddToBackPack() {
  if (auto* ball = Projectile()) ball->ShowModel(true);
  ResetCounters();
}

void SplitterBallCustomProjectile::DespawnSpawnedProjectile() {
  // Does nothing for an original ball, which is why CrossedBackOverLine can call this without
  // asking which role the ball has.
  if (!_isSplitProjectile) return;
  auto* ball = Projectile();
  // Once: the clone rules may despawn the same ball again in the same contact.
  _isSplitProjectile = false;
  if (ball) ball->DespawnClonedBall(true);
}

void SplitterBallCustomProjectile::OnDisable() {
  // Back in the pool: the next hand-out decides afresh what this ball is.
  _isSplitProjectile = false;
  ResetCounters();
}

void SplitterBallCustomProjectile::ResetCounters() { _bounceCount = _madeHitCount = _timesSplit = 0; }

}  // namespace Quenzo
