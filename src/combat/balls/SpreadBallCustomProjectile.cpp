/*
 * Spawns copies beside a ball at the moment it is fired and takes them out of play again. Init
 * decides whether this ball is a copy, and _isClonedProjectile then steers the rest: an original
 * spreads in ProjectileFired, while a copy counts hits in MadeHit and listens for the end of the
 * section. Despawn and OnDisable both drop that subscription and the flag.
 */
#include "combat/balls/SpreadBallCustomProjectile.h"

#include <cmath>

#include "combat/GameFlow.h"
#include "combat/Projectile.h"
#include "config/CustomProjectileConfigs.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"

namespace Quenzo {

void SpreadBallCustomProjectile::Init(Quenzo::Projectile& projectile) {
  CustomProjectile::Init(projectile);
  _gameController = Service<GameFlow>::Get();
  // Stays null when the projectile's config is of another kind; the ball then neither spreads nor
  // counts hits.
  _customProjectileConfig =
      std::dynamic_pointer_cast<SplitterBallCustomProjectilesConfig>(projectile.ProjectilesConfigShared());
  if (projectile.IsMultipliedClone())
    InitialiseAsSplitProjectile();
  else
    _isClonedProjectile = false;
}

void SpreadBallCustomProjectile::InitialiseAsSplitProjectile() {
  _isClonedProjectile = true;
  if (auto* ball = Projectile()) ball->ShowModel(true);
  _madeHitCount = 0;
  // Init may run more than once on a pooled ball, so the old subscription is dropped before a new
  // one is made.
  _sectionComplete.Disconnect();
  if (auto* flow = _gameController.Get()) {
    engine::Ref<SpreadBallCustomProjectile> self(this);
    _sectionComplete = flow->OnLevelSectionComplete.Subscribe([self] {
      if (auto* copy = self.Get()) copy->Despawn();
    });
  }
}

void SpreadBallCustomProjectile::ProjectileFired() {
  auto* ball = Projectile();
  // Copies are fired as well; without the flag test, a copy reaching this point would spread into
  // further copies.
  if (_isClonedProjectile || !ball || !_customProjectileConfig) return;
  SplitAndSpawnBalls(_customProjectileConfig->NumberOfBallsToSplitInto(), ball->transform().forward());
}

void SpreadBallCustomProjectile::SplitAndSpawnBalls(int numberToSpawn, engine::Vector3 direction) {
  auto* ball = Projectile();
  auto config = _customProjectileConfig;
  if (!ball || !config || config->Prefab.empty()) return;
  auto& pool = engine::ObjectPool::Instance();
  for (int i = 0; i < numberToSpawn; ++i) {
    const float angle = GetLaunchAngle(config->AngleArcSizeToAddOnSplit(), i);
    auto* go = pool.Spawn(config->Prefab.name, ball->transform().position(), ball->transform().rotation());
    auto* copy = go ? go->GetComponent<Quenzo::Projectile>() : nullptr;
    if (!copy) continue;
    // A clone before it has its configuration, so its kind sees a copy.
    copy->InitAsClonedProjectile();
    copy->SetProjectileConfig(config);
    copy->FireInDirection(engine::Quaternion::AngleAxis(angle, engine::Vector3::up) * direction, nullptr);
    // Smaller than the ball that fired them, whatever size the pool keeps its balls at.
    go->transform().SetLocalScale(ball->transform().localScale() * config->ScaleReductionPerSplit());
  }
}

float SpreadBallCustomProjectile::GetLaunchAngle(float angleToAdd, int index) {
  // Odd indices go to the positive side, and the distance grows after every second ball. With
  // angleToAdd 10, indices 0 to 3 give -10, 10, -20 and 20; an odd number of balls leaves one more
  // on the negative side.
  const float side = index % 2 == 1 ? 1.0f : -1.0f;
  return side * std::ceil(static_cast<float>(index + 1) / 2.0f) * angleToAdd;
}

void SpreadBallCustomProjectile::MadeHit() {
  if (!_isClonedProjectile || !_customProjectileConfig) return;
  ++_madeHitCount;
  // With a limit of 2 the copy lives through two hits and leaves at the third.
  if (_madeHitCount > _customProjectileConfig->NumberOfBouncesBeforeClonedBallDespawns()) Despawn();
}

void SpreadBallCustomProjectile::Despawn() {
  _sectionComplete.Disconnect();
  if (!_isClonedProjectile) return;
  // Cleared before the ball is handed back, so a further call to Despawn during that step ends at
  // the test above.
  _isClonedProjectile = false;
  if (auto* ball = Projectile()) ball->DespawnClonedBall(false);
}

void SpreadBallCustomProjectile::OnDisable() {
  // Parked by the pool, by whatever rule: a section won later must not reach a ball the
  // pool has handed out again.
  _sectionComplete.Disconnect();
  _isClonedProjectile = false;
}

}  // namespace Quenzo
