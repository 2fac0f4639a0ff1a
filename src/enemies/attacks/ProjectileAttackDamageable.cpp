/*
 * Flies a pooled object to a target, deals the damage on landing and gives the object back to the
 * pool. A launch stores the parameters, starts the model's spin and runs one routine: an arc that
 * follows its target, or hops with a final dash. Both routines share the arc movement, the hit,
 * the area damage and the return to the pool. Objects are reused, so each landing stops the spin
 * and hides the model, and the next launch shows it again. The functions at the end build these
 * objects and register them by name.
 */
#include "enemies/attacks/ProjectileAttackDamageable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "combat/AimingTrigger.h"
#include "combat/BattleBoard.h"
#include "combat/Character.h"
#include "combat/Damageable.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "enemies/attacks/AttackRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "foundation/EaseNames.h"

namespace Quenzo {

void ProjectileAttackDamageable::Init(const ProjectileAttackParamaters& projectileParameters) {
  // Stored because the routines read them through the whole flight, long after the launch call has
  // returned.
  _projectileAttackParameters = projectileParameters;
  ToggleModelActive(true);
}

void ProjectileAttackDamageable::InitialiseAndAttackDamageable(Damageable& damageable, float baseDamageAmount,
                                                               float damageMultiplier, bool isCriticalHit,
                                                               const ProjectileAttackParamaters& projectileParameters,
                                                               Completion callback) {
  Init(projectileParameters);
  const engine::Vector3 spin = projectileParameters.LocalRotation();
  // A zero rotation means no spin, so no endless tween is started for it.
  if (spin.SqrMagnitude() >= 1e-10f) Rotate(spin);
  ToggleTrail(true);
  const float speed = projectileParameters.ProjectileSpeed();
  const float height = projectileParameters.ProjectileArcHeight();
  engine::Ref<Damageable> target(&damageable);
  // An earlier flight still running would move the same transform, so it ends before the new one
  // starts.
  StopRoutine(_flight);
  switch (projectileParameters.AttackType()) {
    case ProjectileAttackType::Bounce:
      _flight = StartRoutine(BounceAttackRoutine(target, baseDamageAmount, damageMultiplier, isCriticalHit, speed,
                                                 height, std::move(callback)));
      break;
    case ProjectileAttackType::Airbourne:
      _flight = StartRoutine(AirbourneAttackRoutine(target, baseDamageAmount, damageMultiplier, isCriticalHit, speed,
                                                    height, std::move(callback), std::nullopt));
      break;
  }
}

// Flies to a fixed point and hits nobody: the damageable is empty and the amount is 0, so what
// happens on landing is up to the callback.
void ProjectileAttackDamageable::InitialiseAndFlyToTarget(engine::Vector3 target,
                                                          const ProjectileAttackParamaters& projectileParameters,
                                                          Completion callback) {
  Init(projectileParameters);
  const engine::Vector3 spin = projectileParameters.LocalRotation();
  if (spin.SqrMagnitude() >= 1e-10f) Rotate(spin);
  ToggleTrail(true);
  StopRoutine(_flight);
  _flight =
      StartRoutine(AirbourneAttackRoutine({}, 0, 0, false, projectileParameters.ProjectileSpeed(),
                                          projectileParameters.ProjectileArcHeight(), std::move(callback), target));
}

// Moves the object along a straight line with a half sine wave added to its height. Callers pass
// the path length as sineFrequency, so the duration is length / speed: 12 at speed 6 takes 2 s. A
// speed of 0 or less gives a duration of 0.
engine::Routine ProjectileAttackDamageable::SinusoidalMovementRoutine(float sineFrequency, float moveSpeed,
                                                                      float sineAmplitude,
                                                                      engine::Vector3 startPosition,
                                                                      engine::Vector3 targetPosition,
                                                                      engine::Ref<engine::Transform> targetTransform) {
  const float duration = moveSpeed > 0 ? sineFrequency / moveSpeed : 0;
  // Noted once at the start, to tell a flight with no transform to follow from one whose target
  // goes on the way.
  const bool homing = static_cast<bool>(targetTransform);
  auto onUpdate = [this, sineAmplitude, startPosition, targetPosition, targetTransform, homing](float t) mutable {
    // When the followed transform goes, targetPosition keeps its last value and the flight ends
    // there.
    if (homing && targetTransform) targetPosition = targetTransform->position();
    // An ease may take t outside 0 to 1; the clamp keeps the object from passing the target or
    // backing behind its start.
    const float c = std::clamp(t, 0.0f, 1.0f);
    engine::Vector3 next = startPosition + (targetPosition - startPosition) * c;
    // Adds nothing at t = 0 and t = 1 and the full amplitude at t = 0.5: with an amplitude of 2,
    // halfway along is 2 above the line.
    next.y += sineAmplitude * std::sin(std::numbers::pi_v<float> * t);
    engine::Transform& own = transform();
    // Looks at the next point before moving there, so the object faces along its path. A step too
    // small to give a direction keeps the old facing.
    if ((next - own.position()).SqrMagnitude() > 1e-10f) own.LookAt(next);
    own.SetPosition(next);
  };
  engine::Tween arc = engine::Tween::Float(0, 1, duration, onUpdate)
                          .SetEase(EaseFromName(_projectileAttackParameters.TrajectoryEase(), engine::Ease::Linear))
                          .SetUpdate(engine::UpdateType::Fixed, true)
                          .SetTarget(&gameObject());
  co_await arc;
}

// One arc to the target, then the landing. The hit comes first, then the flag is cleared and the
// callback runs, and area damage and the return to the pool follow.
engine::Routine ProjectileAttackDamageable::AirbourneAttackRoutine(engine::Ref<Damageable> damageable,
                                                                   float damageAmount, float damageMultiplier,
                                                                   bool isCriticalHit, float speed, float height,
                                                                   Completion callback,
                                                                   std::optional<engine::Vector3> target) {
  _isDoingRoutine = true;
  const bool aimedAtDamageable = static_cast<bool>(damageable);
  // A fixed point wins over the damageable; with neither, the object lands where it is.
  const engine::Vector3 aimPoint =
      target ? *target : (aimedAtDamageable ? damageable->transform().position() : transform().position());
  // Twice the arc height is added for the way up and down, so high arcs take longer: 10 away with
  // a height of 1 counts as 12.
  const float pathLength =
      (transform().position() - aimPoint).Magnitude() + 2 * _projectileAttackParameters.ProjectileArcHeight();
  engine::Ref<engine::Transform> tracked;
  if (aimedAtDamageable) tracked = &damageable->transform();
  co_await SinusoidalMovementRoutine(pathLength, speed, height, transform().position(), aimPoint, tracked);

  // A target gone in flight is missed: the object lands where it was last seen.
  if (Damageable* hit = damageable.Get()) AddDamageToDamageable(hit, damageAmount, damageMultiplier, isCriticalHit);
  ToggleModelActive(false);
  // Every landing ends the spin, so a pooled object never spins twice as fast next time.
  StopSpin();
  // Undoes the tilt the arc gave the object, so it does not carry over to the next use.
  transform().SetLocalRotation(engine::Quaternion::identity);
  _isDoingRoutine = false;
  ToggleTrail(false);
  if (callback) callback();
  if (_projectileAttackParameters.DoesAreaDamage()) AreaDamageAt(aimPoint, damageAmount, _projectileAttackParameters);
  ReturnToPoolAfterImpact();
}

// Fills _landablePoints with the places to touch down between start and target, taken from what a
// level ray at height 0.5 hits. The target itself is not added, as the final dash covers the last
// stretch.
void ProjectileAttackDamageable::BuildHopPoints(engine::Vector3 start, engine::Vector3 target) {
  _landablePoints.clear();
  engine::Vector3 flat = target - start;
  flat.y = 0;
  const float flatDistance = flat.Magnitude();
  // With start and target above one another the direction is zero: no ray is cast, the open-space
  // branch gets a length of 0 and no points are made.
  const engine::Vector3 d = flatDistance > 1e-5f ? flat / flatDistance : engine::Vector3::zero;
  const engine::Vector3 origin(start.x, 0.5f, start.z);
  std::vector<engine::RaycastHit> hits;
  if (d != engine::Vector3::zero) {
    const GameConfig* game = ConfigFinder::Game();
    const int mask = game ? game->ProjectileLayerMask : engine::Physics::DefaultRaycastLayers;
    hits = engine::Physics::RaycastAll(origin, d, flatDistance + 2 * _projectileAttackParameters.ProjectileArcHeight(),
                                       mask, engine::QueryTriggerInteraction::Ignore);
  }
  std::sort(hits.begin(), hits.end(),
            [](const engine::RaycastHit& a, const engine::RaycastHit& b) { return a.point.z < b.point.z; });
  if (!hits.empty()) {
    engine::Vector3 last = origin;
    for (const auto& hit : hits) {
      const float u = (hit.point - last).Magnitude();
      // A hit within 2 units of the last one kept is passed over and last stays put, so a cluster
      // of hits does not make a cluster of hops.
      if (u <= 2) continue;
      // A gap shorter than the hop spacing gets one point in its middle; a longer one is divided
      // evenly.
      if (u < cHopSpacing)
        _landablePoints.push_back((last + hit.point) / 2);
      else
        CreatePointsInbetweenOpenSpace(last, hit.point);
      last = hit.point;
    }
  } else {
    CreatePointsInbetweenOpenSpace(origin, {target.x, 0.5f, target.z});
  }
  std::reverse(_landablePoints.begin(), _landablePoints.end());
}

void ProjectileAttackDamageable::CreatePointsInbetweenOpenSpace(engine::Vector3 start, engine::Vector3 end,
                                                                float /*distanceToTravel*/) {
  // Rounds up so that no hop is longer than cHopSpacing. A stretch of 2.5 spacings gives n = 3 and
  // points at 1/3 and 2/3.
  const int n = static_cast<int>(std::ceil((start - end).Magnitude() / cHopSpacing));
  // Runs from 1 to n - 1, leaving out both ends; with n at 0 or 1 there are no points.
  for (int i = 1; i < n; ++i)
    _landablePoints.push_back(start + (end - start) * (static_cast<float>(i) / static_cast<float>(n)));
}

// Hops over the points, then dashes at the target. Here the callback runs before the hit and while
// _isDoingRoutine is still set, the other way round from the single arc.
engine::Routine ProjectileAttackDamageable::BounceAttackRoutine(engine::Ref<Damageable> damageable, float damageAmount,
                                                                float damageMultiplier, bool isCriticalHit, float speed,
                                                                float height, Completion callback) {
  _isDoingRoutine = true;
  // The last known place of the target, used for the dash if it goes during the hops.
  engine::Vector3 last = damageable ? damageable->transform().position() : transform().position();
  BuildHopPoints(transform().position(), last);
  for (std::size_t i = 0; i < _landablePoints.size(); ++i) {
    const engine::Vector3 point = _landablePoints[i];
    // Each hop starts from where the last one ended and follows no transform, so its point stays
    // fixed. Its time depends on its own length, which keeps the speed even from hop to hop.
    co_await SinusoidalMovementRoutine((point - transform().position()).Magnitude(), speed, height,
                                       transform().position(), point, {});
  }
  // The hops take time, so the dash aims at where the target is now.
  if (damageable) last = damageable->transform().position();
  // 6 units at speed 12 take 0.5 s; without a speed the dash takes 0 s.
  const float dash = speed > 0 ? (last - transform().position()).Magnitude() / speed : 0;
  engine::Tween final = engine::Tween::Move(transform(), last, dash).SetEase(engine::Ease::InSine);
  co_await final;

  if (callback) callback();
  if (Damageable* hit = damageable.Get()) AddDamageToDamageable(hit, damageAmount, damageMultiplier, isCriticalHit);
  _isDoingRoutine = false;
  engine::CameraShake::ShakeAllCameras();
  ToggleTrail(false);
  ToggleModelActive(false);
  StopSpin();
  if (_projectileAttackParameters.DoesAreaDamage()) {
    // The callback and the hit have run since the dash, so the centre is read again while the
    // target exists.
    if (damageable) last = damageable->transform().position();
    AreaDamageAt(last, damageAmount, _projectileAttackParameters);
  }
  ReturnToPoolAfterImpact();
}

void ProjectileAttackDamageable::AddDamageToDamageable(Damageable* damageable, float damageAmount,
                                                       float damageMultiplier, bool isCriticalHit) {
  // Covers a target that went in flight as well as one that something else killed first.
  if (!damageable || !damageable->Alive()) return;
  std::optional<DamageableStateParams> state;
  if (_projectileAttackParameters.InflictsDamageableState()) {
    DamageableStateParams params =
        _projectileAttackParameters.DamageableStateParams().value_or(DamageableStateParams{});
    // The status grows with the same multiplier as the hit.
    params.DPS *= damageMultiplier;
    state = params;
  }
  // The fraction is cut before the multiplier applies: 7.8 × 1.5 gives 10.5, not 11.7.
  damageable->AddDamage(std::trunc(damageAmount) * damageMultiplier, _projectileAttackParameters.DamageType(), state,
                        isCriticalHit);
}

// The board is reached through the character's active aiming trigger; if any link is missing,
// there is no area damage. The amount arrives without the multiplier.
void ProjectileAttackDamageable::AreaDamageAt(engine::Vector3 centre, float amount,
                                              const ProjectileAttackParamaters& parameters) {
  const Character* character = PlayerCharacter();
  const AimingTrigger* aiming = character ? character->ActiveAimingTrigger() : nullptr;
  if (BattleBoard* board = aiming ? aiming->Board() : nullptr)
    board->StartAreaDamageRoutine(centre, parameters.AreaDamageRadius(), amount, parameters.AreaDamageType(), true,
                                  true);
}

void ProjectileAttackDamageable::ReturnToPoolAfterImpact() {
  // Delayed, so the object stays out of the pool for cImpactSeconds after landing, with its model
  // already hidden.
  engine::ObjectPool::Instance().Despawn(&gameObject(), cImpactSeconds);
}

// Turns the model and not the object itself, so the spin does not fight with the LookAt of the
// flight.
void ProjectileAttackDamageable::Rotate(engine::Vector3 localRotationSpeed) {
  engine::GameObject* model = _projectileModel.Get();
  if (!model) return;
  // Two endless spins on one model would add up, so the old one ends first.
  StopSpin();
  // One loop lasts 1 s, so the argument is in degrees per second: 360 on an axis is one turn a
  // second. The linear ease keeps the speed even where the loops join, and -1 loops run until
  // StopSpin.
  _spin = engine::Tween::LocalRotate(model->transform(), localRotationSpeed, 1, engine::RotateMode::LocalAxisAdd)
              .SetEase(engine::Ease::Linear)
              .SetLoops(-1, engine::LoopType::Incremental)
              .SetUpdate(engine::UpdateType::Fixed, true);
}

void ProjectileAttackDamageable::StopSpin() { _spin.Kill(); }

void ProjectileAttackDamageable::ToggleTrail(bool /*toggle*/) {}

void ProjectileAttackDamageable::ToggleModelActive(bool toggle) {
  if (engine::GameObject* model = _projectileModel.Get()) model->SetActive(toggle);
}

// Covers an object switched off in mid-flight, whose routine never reaches its own clean-up: the
// endless spin stops and the flag does not stay set.
void ProjectileAttackDamageable::OnDisable() {
  StopSpin();
  _isDoingRoutine = false;
}

namespace {

// The shape and its scale go on a child model, which leaves the object's own scale free for
// growing it and lets the model spin or hide by itself.
void BuildThrownObject(engine::GameObject& go, engine::PrimitiveType shape, engine::Vector3 scale, engine::Color colour,
                       const char* sfx) {
  auto* model = engine::GameObject::Create("Model", &go.transform());
  model->transform().SetLocalScale(scale);
  model->AddComponent<engine::MeshFilter>()->mesh = shape;
  auto material = std::make_shared<engine::Material>(nullptr, go.name());
  material->SetColor(colour);
  model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  auto* thrown = go.AddComponent<ProjectileAttackDamageable>();
  thrown->_projectileModel = model;
  thrown->_sfxString = sfx;
}

}  // namespace

// Registers the objects by the names a throw's prefab can give. Each name is checked first, so a
// second call, or a template registered earlier under that name, changes nothing.
void RegisterThrownObjectTemplates() {
  if (!engine::Templates::Exists("Arrow"))
    engine::Templates::Register("Arrow", [](engine::GameObject& go) {
      BuildThrownObject(go, engine::PrimitiveType::Cylinder, {0.06f, 0.35f, 0.06f}, {0.55f, 0.35f, 0.2f, 1},
                        "SFX-Arrow");
    });
  if (!engine::Templates::Exists("Arrow-Friend"))
    engine::Templates::Register("Arrow-Friend", [](engine::GameObject& go) {
      BuildThrownObject(go, engine::PrimitiveType::Cylinder, {0.06f, 0.35f, 0.06f}, {0.95f, 0.85f, 0.3f, 1},
                        "SFX-Arrow");
    });
  // The rocket ball's rockets.
  if (!engine::Templates::Exists("Rocket"))
    engine::Templates::Register("Rocket", [](engine::GameObject& go) {
      BuildThrownObject(go, engine::PrimitiveType::Capsule, {0.18f, 0.3f, 0.18f}, {0.75f, 0.2f, 0.15f, 1}, "");
    });
  if (!engine::Templates::Exists("Frog-Spit"))
    engine::Templates::Register("Frog-Spit", [](engine::GameObject& go) {
      BuildThrownObject(go, engine::PrimitiveType::Sphere, {0.3f, 0.3f, 0.3f}, {0.5f, 0.85f, 0.2f, 1}, "SFX-Frog-Spit");
    });
}

}  // namespace Quenzo
