/*
 * Turns a hit into a lobbed fire bottle. HitHittable throws the ball upwards with its collider
 * off, ArmRoutine switches the collider on again and sets _isActive, and from then on either a
 * collision on a fitting layer leads to Explode or the timer in Update gives up waiting. Both ways
 * end in ReturnMolotovToPlayer. _isActive is the state they share: a contact or the timer acts
 * only while it is true, and firing, returning and bursting clear it.
 */
#include "combat/balls/MolotovCustomProjectile.h"

#include "combat/AreaStateEffector.h"
#include "combat/BattleBoard.h"
#include "combat/BattleServices.h"
#include "combat/Projectile.h"
#include "combat/balls/BallKindSupport.h"
#include "combat/balls/MolotovFireEffect.h"
#include "combat/balls/MolotovFracture.h"
#include "config/CardConfigProperty.h"
#include "config/ConfigFinder.h"
#include "config/CustomProjectileConfigs.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/RaycastHit.h"
#include "foundation/Common.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
// Where the puddle and the burning area lie: on the board's floor.
constexpr float cFloorHeight = -0.48f;
}  // namespace

void MolotovCustomProjectile::Init(Quenzo::Projectile& projectile) {
  CustomProjectile::Init(projectile);
  _isActive = false;
  // The cast gives null when the ball carries another kind of config; HitHittable then leaves the
  // ball alone and Explode only sends it home.
  _customProjectileConfig =
      std::dynamic_pointer_cast<DynamicExplosiveCustomProjectilesConfig>(projectile.ProjectilesConfigShared());
}

void MolotovCustomProjectile::ProjectileFired() { _isActive = false; }

void MolotovCustomProjectile::ReturnedToPlayer() { _isActive = false; }

// Undoes the ShowModel(false) of Explode, so the ball is visible again once it is back.
void MolotovCustomProjectile::FinishedAddToBackPack() {
  if (auto* ball = Projectile()) ball->ShowModel(true);
}

void MolotovCustomProjectile::HitHittable(Hittable& /*hittable*/, engine::Vector3 direction) {
  auto* ball = Projectile();
  const auto* config = _customProjectileConfig.get();
  if (!ball || !config) return;
  // The time home counts from the hit and not from the arming, so the 0.15 s arm delay is part of
  // the 3 s.
  _timeOfHitHittable = engine::Time::time();
  const float angle = engine::Random::Range(-config->MaxAngleRandomization, config->MaxAngleRandomization);
  const engine::Vector3 d = engine::Quaternion::AngleAxis(angle, engine::Vector3::up) * direction;
  // The sideways turn is about the up axis; the lift is added apart from it. With direction (0, 0,
  // 1), angle 0, forward 5 and up 8 the force is (0, 8, 5).
  const float forward = engine::Random::Range(config->MinimumZForce, config->MaximumZForce);
  const float up = engine::Random::Range(config->MinimumYForce, config->MaximumYForce);
  ball->MakeDynamicAndAddForce({d.x * forward, d.y * forward + up, d.z * forward}, transform().right() * 20, 0.02f, 1);
  // Without this the ball could touch the brick it has just hit; ArmRoutine turns the collider on
  // again.
  ball->EnableCollider(false);
  StartRoutine(ArmRoutine());
}

engine::Routine MolotovCustomProjectile::ArmRoutine() {
  co_await engine::WaitForSeconds(cArmDelay);
  if (auto* ball = Projectile()) ball->EnableCollider(true);
  _isActive = true;
}

void MolotovCustomProjectile::Update() {
  if (_isActive && engine::Time::time() - _timeOfHitHittable > cTimeToComeHome) ReturnMolotovToPlayer();
}

void MolotovCustomProjectile::OnCollisionEnter(const engine::Collision& collision) {
  if (!_isActive) return;
  auto* game = ConfigFinder::Game();
  if (!game || !Common::LayerMaskContains(game->MolotovExplodeLayers, collision.gameObject().layer())) return;
  // Cleared before the burst, so a second contact in the same landing is turned away by the check
  // at the top.
  _isActive = false;
  Explode();
}

void MolotovCustomProjectile::ReturnMolotovToPlayer() {
  _isActive = false;
  if (auto* ball = Projectile()) {
    ball->MakeDynamicCollectable();
    ball->ReturnToPlayer();
  }
}

void MolotovCustomProjectile::Explode() {
  auto* ball = Projectile();
  const auto* config = _customProjectileConfig.get();
  auto* board = Service<BattleBoard>::Get();
  // Won and home already: the battle is over, nothing catches fire.
  const bool wonAndHome = ball && ball->InBackPack() && board && board->IsBattleComplete();
  if (ball && config && !wonAndHome) {
    Battle::PlaySound("Molotov");
    ball->ShowModel(false);
    auto& pool = engine::ObjectPool::Instance();
    const engine::Vector3 at = ball->transform().position();
    // A ball bursting at (2, 1.5, 7) breaks its bottle there, but the fire lies at (2, -0.48, 7).
    const engine::Vector3 floor{at.x, cFloorHeight, at.z};
    if (auto* go = _molotovFracturePrefab.empty()
                       ? nullptr
                       : pool.Spawn(_molotovFracturePrefab, at, ball->transform().rotation())) {
      if (auto* fracture = go->GetComponent<MolotovFracture>()) fracture->Smash();
      // The pieces need at most 1.5 s to vanish: up to 1.0 s of delay and 0.5 s of shrinking in
      // Smash.
      pool.Despawn(go, 3);
    }
    if (auto* go = _molotovFireEffectPrefab.empty()
                       ? nullptr
                       : pool.Spawn(_molotovFireEffectPrefab, floor, engine::Quaternion::identity)) {
      // The callback runs long after this method has returned, so it holds a Ref and checks it. An
      // object without the fire component would never call back, hence the direct Despawn below.
      engine::Ref<engine::GameObject> puddle(go);
      if (auto* fire = go->GetComponent<MolotovFireEffect>())
        fire->PlayParticles(config->CustomProjectileAreaDamageRadius, config->CustomActiveDuration, [puddle] {
          if (auto* p = puddle.Get()) engine::ObjectPool::Instance().Despawn(p);
        });
      else
        pool.Despawn(go);
    }
    if (auto* go = _areaStateEffectorPrefab.empty()
                       ? nullptr
                       : pool.Spawn(_areaStateEffectorPrefab, floor, engine::Quaternion::identity)) {
      if (auto* area = go->GetComponent<AreaStateEffector>()) {
        // A copy, so the values set below do not alter the config. New meta mode replaces both DPS
        // and Duration; otherwise only DPS is replaced and Duration stays as configured.
        DamageableStateParams params = config->DamageableStateParams.value_or(DamageableStateParams{});
        if (BallKindSupport::NewMetaMode()) {
          params.DPS = ball->GetNewMetaValue(CardConfigProperty::CardPropertyType::DPS);
          params.Duration = ball->GetNewMetaValue(CardConfigProperty::CardPropertyType::Duration);
        } else {
          params.DPS = BallKindSupport::CharacterDamage(config->DamageType, config->DamageMultiplier).first;
        }
        // Takes the same duration and radius as the puddle, so the burning area matches the fire
        // on view.
        area->ActivateAreaDamage(params, config->CustomActiveDuration, config->CustomProjectileAreaDamageRadius, true,
                                 0);
      }
    }
  }
  ReturnMolotovToPlayer();
}

}  // namespace Quenzo
