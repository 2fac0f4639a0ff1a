/*
 * Runs an arrow ball from the moment it is put in play until it is despawned as a clone.
 * InitAsClone marks it as in play, lists it with the character's balls and switches it on, and
 * FireInDirection sends it off. A hit, a crossing back, a return or the end of the volley all lead
 * to DespawnSpawnedProjectile, where the _isMultipliedClone flag lets the first of them through
 * and turns the rest away.
 */
#include "combat/balls/ArrowBallCustomProjectile.h"

#include "combat/BattleServices.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/Hittable.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "config/CustomProjectileConfigs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"

namespace Quenzo {

void ArrowBallCustomProjectile::Init(Quenzo::Projectile& projectile) {
  CustomProjectile::Init(projectile);
  InitAsClone(std::dynamic_pointer_cast<ArrowBallCustomProjectilesConfig>(projectile.ProjectilesConfigShared()));
}

void ArrowBallCustomProjectile::InitAsClone(std::shared_ptr<ArrowBallCustomProjectilesConfig> projectileConfig) {
  _customProjectileConfig = std::move(projectileConfig);
  _hittableStuckIn.Reset();
  _isMultipliedClone = true;
  auto* ball = Projectile();
  if (!ball) return;
  auto* controller = Service<PlayerController>::Get();
  auto* character = controller ? controller->Character() : nullptr;
  // With no controller or character the arrow is not listed, but it is still switched on and can
  // fly.
  if (auto* balls = character ? character->CharacterProjectiles() : nullptr) balls->AddSpawnedProjectileInPlay(*ball);
  ball->SetEnabled(true);
  ball->EnableCollider(true);
  ball->InitAsClonedProjectile();
  ball->SetSpeedMultiplier(1);
}

void ArrowBallCustomProjectile::FireInDirection(engine::Vector3 direction) {
  if (auto* ball = Projectile()) ball->FireInDirection(direction, nullptr);
}

void ArrowBallCustomProjectile::HitHittable(Hittable& hittable, engine::Vector3 /*direction*/) {
  // Both values outlast the despawn below, so they still tell of the last hit; the next
  // InitAsClone clears the target but leaves the time.
  _hittableStuckIn = &hittable;
  _timeOfHitHittable = engine::Time::time();
  Battle::PlaySound("ArrowHit");
  DespawnSpawnedProjectile();
}

void ArrowBallCustomProjectile::CrossedBackOverLine() { DespawnSpawnedProjectile(); }

void ArrowBallCustomProjectile::ReturnedToPlayer() { DespawnSpawnedProjectile(); }

void ArrowBallCustomProjectile::BallsReturned() { DespawnSpawnedProjectile(); }

void ArrowBallCustomProjectile::DespawnSpawnedProjectile() {
  // Once: the ball's own clone rules may end the same arrow again in the same contact.
  if (!_isMultipliedClone) return;
  // Cleared before the calls on the ball, so a call back into this method during the despawn ends
  // at the check above.
  _isMultipliedClone = false;
  auto* ball = Projectile();
  if (!ball) return;
  const engine::Vector3 at = ball->transform().position();
  ball->PlaySmallHitAtPosition(at);
  ball->PlaySmallHitAtPosition(at);
  ball->DespawnClonedBall(false);
}

void ArrowBallCustomProjectile::OnDisable() {
  // Back in the pool: only a new volley makes it an arrow in play again.
  _isMultipliedClone = false;
}

}  // namespace Quenzo
