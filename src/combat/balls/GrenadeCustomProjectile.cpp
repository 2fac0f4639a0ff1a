/*
 * Turns a ball's first hit in a flight into a toss, a countdown and an explosion. HitHittable
 * throws the ball and starts ExplodeGrenadeRoutine, which raises _isActivated so that further hits
 * are ignored, waits, calls ExplodeGrenade and sends the ball home. Firing or returning lowers the
 * flag but leaves the routine running; FinishedAddToBackPack is what stops it.
 */
#include "combat/balls/GrenadeCustomProjectile.h"

#include "combat/BattleBoard.h"
#include "combat/BattleServices.h"
#include "combat/Projectile.h"
#include "combat/balls/BallKindSupport.h"
#include "config/CardConfigProperty.h"
#include "config/CustomProjectileConfigs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"

namespace Quenzo {

void GrenadeCustomProjectile::Init(Quenzo::Projectile& projectile) {
  CustomProjectile::Init(projectile);
  _isActivated = false;
  _dynamicProjectileConfig =
      std::dynamic_pointer_cast<DynamicExplosiveCustomProjectilesConfig>(projectile.ProjectilesConfigShared());
}

void GrenadeCustomProjectile::ProjectileFired() { _isActivated = false; }

void GrenadeCustomProjectile::ReturnedToPlayer() { _isActivated = false; }

void GrenadeCustomProjectile::HitHittable(Hittable& /*hittable*/, engine::Vector3 direction) {
  auto* ball = Projectile();
  const auto* config = _dynamicProjectileConfig.get();
  if (_isActivated || !ball || !config) return;
  const float up = engine::Random::Range(config->MinimumYForce, config->MaximumYForce);
  const float angle = engine::Random::Range(-config->MaxAngleRandomization, config->MaxAngleRandomization);
  // The hit's vertical part is dropped, so the lift comes from the Y range alone. The rest is not
  // normalised: a direction of (0.6, 0.8, 0) with a forward force of 10 pushes by 6.
  const engine::Vector3 flat =
      engine::Quaternion::AngleAxis(angle, engine::Vector3::up) * engine::Vector3{direction.x, 0, direction.z};
  const float forward = engine::Random::Range(config->MinimumZForce, config->MaximumZForce);
  const float spin = engine::Random::Range(config->RandomRotationMin, config->RandomRotationMax);
  ball->MakeDynamicAndAddForce(flat * forward + engine::Vector3::up * up, engine::Random::insideUnitSphere() * spin,
                               0.02f, 1);
  // The routine turns the collider on again after 0.2 seconds; until then the ball cannot collide
  // again with what it has just hit.
  ball->EnableCollider(false);
  ActivateGrenade();
}

void GrenadeCustomProjectile::ActivateGrenade() {
  // Keeps to one countdown at a time, even if the flag was lowered while the last one was still
  // running.
  if (_explodeGrenadeRoutine.IsRunning()) return;
  _explodeGrenadeRoutine = StartRoutine(ExplodeGrenadeRoutine());
}

engine::Routine GrenadeCustomProjectile::ExplodeGrenadeRoutine() {
  _isActivated = true;
  Battle::PlaySound("GrenadeActivate");
  co_await engine::WaitForSeconds(0.2f);
  if (auto* ball = Projectile()) ball->EnableCollider(true);
  // The 0.2 seconds already waited count towards the total: with _timeToExplode at 3 this waits
  // 2.8. The ball is fetched anew after each wait, as it may be gone by then.
  co_await engine::WaitForSeconds(_timeToExplode - 0.2f);
  auto* ball = Projectile();
  auto* board = Service<BattleBoard>::Get();
  // Won while it waited and already home: the battle is over, nothing goes off.
  const bool wonAndHome = ball && ball->InBackPack() && board && board->IsBattleComplete();
  if (ball && !wonAndHome) {
    ExplodeGrenade();
    co_await engine::WaitForSeconds(0.1f);
  }
  if (auto* home = Projectile()) {
    home->MakeDynamicCollectable();
    home->ReturnToPlayer();
  }
}

// Stops the routine at whichever wait it has reached, so a ball that is packed away before its
// time does not explode.
void GrenadeCustomProjectile::FinishedAddToBackPack() { StopRoutine(_explodeGrenadeRoutine); }

void GrenadeCustomProjectile::ExplodeGrenade() {
  auto* ball = Projectile();
  const auto* config = _dynamicProjectileConfig.get();
  if (!ball || !config) return;
  float amount = 0;
  float radius = config->CustomProjectileAreaDamageRadius;
  if (BallKindSupport::NewMetaMode()) {
    amount = ball->GetNewMetaValue(CardConfigProperty::CardPropertyType::AreaDamage);
    // In this mode the card's values replace both the damage and the configured radius; otherwise
    // the radius stays as configured and the critical flag is dropped.
    radius = ball->GetNewMetaValue(CardConfigProperty::CardPropertyType::Radius);
  } else {
    amount = BallKindSupport::CharacterDamage(config->DamageType, config->CustomProjectileAreaDamageMultiplier).first;
  }
  const engine::Vector3 at = ball->transform().position();
  if (auto* board = Service<BattleBoard>::Get())
    board->StartAreaDamageRoutine(at, radius, amount, config->CustomProjectileDamageType, false, false);
  BallKindSupport::PlayPooledEffect(_explodeParticlesPrefab, at);
  Battle::PlaySound("GrenadeExplode");
}

}  // namespace Quenzo
