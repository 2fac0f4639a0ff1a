/*
 * Launches volleys of rockets when the ball hits something. HitHittable decides by chance and by
 * the time since the last volley, ShootRocketsRoutine spaces the rockets out, and LaunchRocket
 * picks an aim, marks it and hands the rocket a callback that does the damage on landing.
 * _rocketsUnderway ties them together: it is raised for a whole volley and lowered once for each
 * rocket that lands or cannot be launched.
 */
#include "combat/balls/RocketGutsCustomProjectile.h"

#include "combat/BattleBoard.h"
#include "combat/BattleServices.h"
#include "combat/Hittable.h"
#include "combat/Projectile.h"
#include "combat/ThrownAttack.h"
#include "combat/balls/BallKindSupport.h"
#include "config/CardConfigProperty.h"
#include "config/CustomProjectileConfigs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraShake.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"

namespace Quenzo {

using BallKindSupport::NewMetaMode;
using CardPropertyType = CardConfigProperty::CardPropertyType;

void RocketGutsCustomProjectile::Init(Quenzo::Projectile& projectile) {
  CustomProjectile::Init(projectile);
  if (NewMetaMode()) {
    _newMetaDamage = projectile.GetNewMetaValue(CardPropertyType::AreaDamage);
    _newMetaRadius = projectile.GetNewMetaValue(CardPropertyType::Radius);
  }
  _customProjectileConfig =
      std::dynamic_pointer_cast<RocketGutsCustomProjectilesConfig>(projectile.ProjectilesConfigShared());
}

void RocketGutsCustomProjectile::HitHittable(Hittable& hittable, engine::Vector3 /*direction*/) {
  if (!_customProjectileConfig) return;
  // With a chance of 0.25 a roll of 0.1 goes on and a roll of 0.25 stops here. A failed roll does
  // not start the waiting time.
  if (engine::Random::value() >= _customProjectileConfig->PercentageChanceToSpawnRocketsOnBounce) return;
  if (engine::Time::time() - _timeOfLastActivated < cSecondsBetweenLaunches) return;
  ShootRockets(hittable.Position());
}

void RocketGutsCustomProjectile::ShootRockets(engine::Vector3 spawnPos) {
  // Set as the volley begins, so the pause between launches also covers the time the rockets take
  // to leave.
  _timeOfLastActivated = engine::Time::time();
  StartRoutine(ShootRocketsRoutine(spawnPos));
}

engine::Routine RocketGutsCustomProjectile::ShootRocketsRoutine(engine::Vector3 spawnPos) {
  // Holds its own share of the config, which stays alive across the waits below even if Init
  // replaces the member.
  const auto config = _customProjectileConfig;
  if (!config) co_return;
  const int n = engine::Random::Range(config->MinRockets, config->MaxRockets);
  // Counted up front, so the number does not fall to zero between two rockets. In a volley of 3
  // with one failed launch it goes from 3 to 2, and the two landings bring it to 0.
  _rocketsUnderway += n;
  engine::Log::Info("[RocketGutsCustomProjectile] Launching " + std::to_string(n) + " rockets");
  for (int i = 0; i < n; ++i) {
    LaunchRocket(spawnPos);
    co_await engine::WaitForSeconds(cSecondsBetweenRockets);
  }
}

void RocketGutsCustomProjectile::LaunchRocket(engine::Vector3 spawnPos) {
  const auto config = _customProjectileConfig;
  auto* board = Service<BattleBoard>::Get();
  auto& pool = engine::ObjectPool::Instance();
  auto* go = config && board ? pool.Spawn(config->RocketPrefab.name, spawnPos, engine::Quaternion::identity) : nullptr;
  auto* rocket = go ? go->GetComponent<ThrownAttack>() : nullptr;
  // A rocket can exist only when config does, so the config is not null where it is read here. An
  // object spawned without the needed component goes straight back to the pool.
  if (!rocket || !config->ProjectileAttackParameters) {
    if (go) pool.Despawn(go);
    if (config)
      engine::Log::Error("[RocketGutsCustomProjectile] No rocket to fly from '" + config->RocketPrefab.name + "'");
    --_rocketsUnderway;
    return;
  }
  const engine::Vector3 point = board->GetRandomPositionWithinThePlayableBounds(0);
  const engine::Bounds area = board->PlayableAreaWorldBounds();
  const float bottom = area.center.y - area.extents.y;
  // The search starts from a random point on the floor of the play area and not from the ball,
  // which spreads a volley over the board. With a centre height of 0.5 and an extent of 1 that
  // floor is at -0.5.
  Hittable* target = board->GetClosestDamageable({point.x, bottom, point.z}, true, true);

  float damage = BallKindSupport::CharacterDamage(config->CustomDamageType, config->CustomDamageMultiplier).first;
  float radius = config->RocketDamageRadius;
  // In new meta mode the card's values replace both the damage and the radius worked out above,
  // provided the ball is still there.
  if (NewMetaMode())
    if (auto* ball = Projectile()) {
      damage = ball->GetNewMetaValue(CardPropertyType::AreaDamage);
      radius = ball->GetNewMetaValue(CardPropertyType::Radius);
    }

  engine::GameObject* marker = _crossHeirPrefab.empty() ? nullptr : pool.Spawn(_crossHeirPrefab);
  Battle::PlaySound("RocketBrick", 1);

  // With nothing to hit, the rocket flies to the random point itself.
  engine::Vector3 aim{point.x, bottom, point.z};
  if (target) {
    aim = target->Position();
    // The mark stays on during the flight and is taken off in the landing callback.
    target->SetAsTargetedForAttack(true);
  }
  aim.y = -0.48f;
  if (marker) {
    marker->transform().SetPosition(aim);
    marker->transform().SetLocalScale(engine::Vector3::zero);
    engine::Tween::Scale(marker->transform(), {2 * config->RocketDamageRadius, 1, 2 * config->RocketDamageRadius}, 0.2f)
        .SetEase(engine::Ease::OutBack);
    // This turning has no end of its own, so the landing callback has to kill the marker's tweens
    // before the marker returns to the pool.
    engine::Tween::Rotate(marker->transform(), {0, 360, 0}, 2, engine::RotateMode::WorldAxisAdd)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
  }

  // Target, marker and this component may all be gone when the rocket lands, so the callback holds
  // Refs and checks each. The aim is captured by value: the blast stays at the chosen point even
  // if the target has moved.
  engine::Ref<Hittable> aimedAt(target);
  engine::Ref<engine::GameObject> markerRef(marker);
  engine::Ref<RocketGutsCustomProjectile> self(this);
  const DamageType type = config->CustomDamageType;
  rocket->InitialiseAndFlyToTarget(aim, *config->ProjectileAttackParameters,
                                   [aimedAt, markerRef, self, aim, radius, damage, type] {
                                     if (auto* t = aimedAt.Get()) t->SetAsTargetedForAttack(false);
                                     engine::CameraShake::ShakeAllCameras();
                                     Battle::PlaySound("RocketBrick", 0);
                                     Battle::PlaySound("GrenadeExplode");
                                     if (auto* m = markerRef.Get()) {
                                       engine::Tween::KillTweensOf(&m->transform());
                                       engine::ObjectPool::Instance().Despawn(m);
                                     }
                                     // The board is looked up again at landing, since the one used
                                     // at launch may have been replaced by then.
                                     if (auto* section = Service<BattleBoard>::Get())
                                       section->StartAreaDamageRoutine(aim, radius, damage, type, true, false);
                                     if (auto* kind = self.Get()) --kind->_rocketsUnderway;
                                   });
}

}  // namespace Quenzo
