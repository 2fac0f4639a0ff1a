#pragma once
#include <optional>

#include "combat/Projectile.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

// The jumping ball: when the first brick or enemy ahead of it at firing comes within its
// look-ahead, it finds a free spot behind and its model hops over to it while the ball
// itself slows down under it. One hop a flight, and only before its first contact.
class ProjectileBorb : public Projectile {
 public:
  // ---------------------------------------------------------------- set on the object template
  engine::Ref<engine::ParticleSystem> _flyVFX;
  engine::Ref<engine::TrailRenderer> _flyTrails;
  float _speedWhilstJumping = 0.3f;
  float _lookAhead = 2;
  int _landingSpotDistanceCheckIterations = 20;
  float _flyAnimationSpeed = 1;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FireInDirection(engine::Vector3 direction, Projectile* projectileInFront) override;
  void MakeDynamicCollectable() override;
  void MadeHit(engine::Vector3 hitPosition, bool damageable) override;
  void PlayAttackAnimation() override;
  void PlayIdleAnimation() override {}
  virtual void FlyToLandingSpot(engine::Transform& model, engine::Vector3 landingSpot, float speedWhilejumping,
                                bool doFlip);
  void PlayVFX(bool play);

  // The first brick or enemy straight ahead, or none.
  Hittable* GetClosestDamagableInDirection() const;
  // The first empty place, in steps of 0.2 beyond the look-ahead point, that lies behind
  // at least one brick or enemy.
  std::optional<engine::Vector3> GetNearestFreeSpace(float lookAhead, int maxIterations) const;
  bool IsSpaceInFrontClear(float distanceToCheck) const;

  bool IsInFlight() const { return _isInFlight; }
  bool ChecksFlight() const { return _checkFlight; }
  // The first hittable ahead while it is still there to hop over.
  Hittable* FirstHittableAhead() const;
  // Height of the hop's top above the model's rest height.
  static float HopHeight(float distance);

 private:
  void EndHop();

  engine::Vector3 _initialModelPosition;
  engine::Ref<Hittable> _closestFirstDamageableInDirection;
  bool _checkFlight = false;
  bool _allowBounce = true;
  bool _isInFlight = false;
  float _speedBeforeHop = 1;
  engine::Vector3 _modelRestPosition;
  engine::Quaternion _modelRestRotation;
  engine::Tween _hop;
};

}  // namespace Quenzo
