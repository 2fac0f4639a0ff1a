/*
 * Lets a ball's model hop over the first hittable ahead. FireInDirection notes that hittable,
 * Update waits until it is near and asks GetNearestFreeSpace for a landing spot, and
 * FlyToLandingSpot moves the model by tween while the ball itself travels on at a changed speed
 * multiplier. EndHop undoes all of this when the tween completes, the ball is fired again or it is
 * disabled. _checkFlight says that a hop may still come, _isInFlight that one is under way.
 */
#include "combat/balls/ProjectileBorb.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/Hittable.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Ease.h"

namespace Quenzo {

namespace {

float BallRadius() {
  auto* game = ConfigFinder::Game();
  return game ? game->ProjectileRadius : 0.75f;
}

int LookAheadMask() {
  auto* game = ConfigFinder::Game();
  // Without a game config the mask is empty, so the casts find nothing and no hop starts.
  return game ? game->RaycastToFurthestBrickLayerMask : 0;
}

}  // namespace

// A hop over 2 units rises 1.5; from about 3.33 units on the height stays at 2.5.
float ProjectileBorb::HopHeight(float distance) { return std::min(0.75f * distance, 2.5f); }

void ProjectileBorb::OnEnable() {
  if (auto* model = _projectileModel.Get()) _initialModelPosition = model->transform().localPosition();
  _checkFlight = _isInFlight = false;
  Projectile::OnEnable();
}

void ProjectileBorb::OnDisable() {
  // Pooled mid-hop: the model and the bounces come back before the next life.
  EndHop();
  Projectile::OnDisable();
}

void ProjectileBorb::FireInDirection(engine::Vector3 direction, Projectile* projectileInFront) {
  // Comes before the base call, so a new shot starts with the multiplier and the model pose from
  // before the hop.
  EndHop();
  Projectile::FireInDirection(direction, projectileInFront);
  _checkFlight = true;
  // The cast runs along _direction, so it has to follow the base call.
  _closestFirstDamageableInDirection = GetClosestDamagableInDirection();
}

Hittable* ProjectileBorb::FirstHittableAhead() const {
  // Killed, or pooled for a drop-in to reuse: no longer the brick the ball saw at firing.
  Hittable* ahead = _closestFirstDamageableInDirection.Get();
  if (!ahead || !ahead->Alive() || !ahead->gameObject().activeInHierarchy()) return nullptr;
  return ahead;
}

void ProjectileBorb::Update() {
  Projectile::Update();
  if (_checkFlight && _closestFirstDamageableInDirection) {
    Hittable* ahead = FirstHittableAhead();
    if (!ahead) {
      // No other hittable is looked for in its place: this shot flies on without a hop.
      _closestFirstDamageableInDirection.Reset();
    } else if (engine::Distance(transform().position(), ahead->Position()) <= _lookAhead) {
      // When no spot is found, _checkFlight stays set and the next frame tries again from the
      // ball's new position.
      if (auto spot = GetNearestFreeSpace(_lookAhead, _landingSpotDistanceCheckIterations)) {
        if (auto* model = _projectileModel.Get()) {
          _checkFlight = false;
          _allowBounce = false;
          _closestFirstDamageableInDirection.Reset();
          FlyToLandingSpot(model->transform(), *spot, _speedWhilstJumping, true);
        }
      }
    }
  }
  // The base version is named because this class overrides PlayIdleAnimation with an empty body.
  // During a hop it is held back so the attack clip can play.
  if (!_isInFlight) Projectile::PlayIdleAnimation();
}

void ProjectileBorb::MadeHit(engine::Vector3 hitPosition, bool /*damageable*/) {
  _checkFlight = false;
  _closestFirstDamageableInDirection.Reset();
  // Hands false to the base whatever the caller said about the contact.
  Projectile::MadeHit(hitPosition, false);
}

void ProjectileBorb::MakeDynamicCollectable() {
  Projectile::MakeDynamicCollectable();
  _closestFirstDamageableInDirection.Reset();
  _checkFlight = false;
}

// Looks at the nearest collider within 100 units only; if that one has no Hittable, the result is
// null even when a brick stands behind it.
Hittable* ProjectileBorb::GetClosestDamagableInDirection() const {
  engine::RaycastHit hit;
  if (!engine::Physics::SphereCast(transform().position(), BallRadius(), _direction, hit, 100, LookAheadMask(),
                                   engine::QueryTriggerInteraction::Ignore))
    return nullptr;
  return hit.collider ? hit.collider->transform().gameObject().GetComponent<Hittable>() : nullptr;
}

bool ProjectileBorb::IsSpaceInFrontClear(float distanceToCheck) const {
  // The hits are listed and not judged: the answer is always yes.
  (void)engine::Physics::SphereCastAll(transform().position(), BallRadius(), _direction, distanceToCheck,
                                       LookAheadMask(), engine::QueryTriggerInteraction::Ignore);
  return true;
}

std::optional<engine::Vector3> ProjectileBorb::GetNearestFreeSpace(float lookAhead, int maxIterations) const {
  if (maxIterations < 1) return std::nullopt;
  const engine::Vector3 base = transform().position() + _direction * lookAhead;
  std::vector<const Hittable*> found;
  const float clear = engine::Mathf::Clamp(0.99f * lookAhead - BallRadius(), 0.0f, 100.0f);
  for (int i = 1; i <= maxIterations; ++i) {
    if (!IsSpaceInFrontClear(clear)) return std::nullopt;
    // With a look-ahead of 2 and 20 iterations the candidates lie 2.2, 2.4 and so on up to 6 units
    // ahead. If bricks fill the spheres from 2.2 to 3.0 and the one at 3.2 is empty, 3.2 is the
    // answer.
    const engine::Vector3 candidate = base + _direction * (0.2f * static_cast<float>(i));
    const auto colliders =
        engine::Physics::OverlapSphere(candidate, 0.45f, LookAheadMask(), engine::QueryTriggerInteraction::Ignore);
    for (auto* collider : colliders)
      if (auto* h = collider->transform().gameObject().GetComponent<Hittable>();
          h && std::find(found.begin(), found.end(), h) == found.end())
        found.push_back(h);
    // Empty space counts only after some hittable was met on the way; an empty first sphere means
    // there is nothing to hop over. A collider without a Hittable blocks its sphere but is not
    // counted as met.
    if (colliders.empty()) {
      if (!found.empty()) return candidate;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

void ProjectileBorb::FlyToLandingSpot(engine::Transform& model, engine::Vector3 landingSpot, float speedWhilejumping,
                                      bool doFlip) {
  const float distance = engine::Distance(transform().position(), landingSpot);
  const float speed = _velocity.Magnitude() * speedWhilejumping;
  // A ball that has not moved yet has no speed to time the hop by.
  if (!(speed > 0) || !(distance > 0)) return;
  // The hop lasts as long as the ball needs for the same stretch: 3 units at a velocity of 10 and
  // a factor of 0.3 take 1 s.
  const float time = distance / speed;
  if (!std::isfinite(time)) return;

  _allowBounceCalculation = false;
  _isInFlight = true;
  // Saved before it is overwritten, as EndHop puts this value back.
  _speedBeforeHop = _speedMultiplier;
  _speedMultiplier = speedWhilejumping;
  _modelRestPosition = model.localPosition();
  _modelRestRotation = model.localRotation();
  PlayVFX(true);
  PlayAttackAnimation();

  const float height = HopHeight(distance);
  // Comes to 0.625, so a hop of 1 s rises for 0.625 s and falls for 0.375 s. Both branches give 1
  // at the changeover, which keeps the path unbroken.
  const float rise = 0.5f * 1.25f;  // shares of the hop's time going up and coming down
  engine::Ref<engine::Transform> hopping(&model);
  engine::Ref<ProjectileBorb> self(this);
  _hop = engine::Tween::Float(0, 1, time,
                              [hopping, self, rise, height, doFlip](float k) {
                                auto* m = hopping.Get();
                                auto* ball = self.Get();
                                if (!m || !ball) return;
                                const float up =
                                    k < rise ? engine::Evaluate(engine::Ease::OutQuint, k / rise)
                                             : 1 - engine::Evaluate(engine::Ease::InQuint, (k - rise) / (1 - rise));
                                // Each step starts from the rest position and not from the current
                                // one, so the heights do not add up.
                                engine::Vector3 p = ball->_modelRestPosition;
                                p.y += height * up;
                                m->SetLocalPosition(p);
                                if (doFlip) {
                                  // The flip is mostly done early: halfway through the hop it has
                                  // turned 348.75 of 360 degrees.
                                  const float turn = 360 * engine::Evaluate(engine::Ease::OutQuint, k);
                                  m->SetLocalRotation(ball->_modelRestRotation *
                                                      engine::Quaternion::AngleAxis(turn, engine::Vector3::left));
                                }
                              })
             .SetEase(engine::Ease::Linear)
             .SetTarget(this)
             .OnComplete([self] {
               if (auto* ball = self.Get()) ball->EndHop();
             });
}

void ProjectileBorb::EndHop() {
  // Callers need not know whether a hop is running. Without this check a ball that never hopped
  // would get an old pose and multiplier.
  if (!_isInFlight) return;
  _isInFlight = false;
  if (_hop) _hop.Kill();
  _hop = {};
  if (auto* model = _projectileModel.Get()) {
    model->transform().SetLocalPosition(_modelRestPosition);
    model->transform().SetLocalRotation(_modelRestRotation);
  }
  PlayVFX(false);
  _allowBounceCalculation = true;
  _speedMultiplier = _speedBeforeHop;
  Projectile::PlayIdleAnimation();
}

void ProjectileBorb::PlayVFX(bool play) {
  if (auto* vfx = _flyVFX.Get()) {
    if (play)
      vfx->Play();
    else
      vfx->Stop();
  }
  if (auto* trail = _flyTrails.Get()) trail->gameObject().SetActive(play);
}

void ProjectileBorb::PlayAttackAnimation() {
  auto* player = _animationPlayer.Get();
  // With no such clip the animation now playing simply goes on.
  if (!player || _attackingClip.empty() || !player->FindClip(_attackingClip)) return;
  if (auto* state = player->CrossFade(_attackingClip, 0.2f)) state->SetSpeed(_flyAnimationSpeed);
}

}  // namespace Quenzo
