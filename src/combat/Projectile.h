#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "combat/BounceData.h"
#include "combat/IBackPackItem.h"
#include "config/CardConfigProperty.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animation;
class Collider;
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
class Rigidbody;
class SphereCollider;
class TrailRenderer;
struct RaycastHit;
}  // namespace engine

namespace Quenzo {

class AllCardsConfig;
class AllSkillsConfig;
class CardData;
class Character;
class CustomProjectile;
class GameConfig;
class GameFlow;
class Hittable;
class MultiplicationGate;
class MultiplicationGateConfig;
class PlayerController;
class PrefabsConfig;
class ProjectileConfig;
struct GroundProjectileData;

// The ball. It moves itself: every frame while it travels it advances along its direction
// by a chain of sphere casts, asking the contact handling for a new direction at each hit,
// so one frame can hold several bounces. Its direction stays horizontal and on a whole-
// degree heading. Back over the aiming line it stops and is taken back into the backpack.
class Projectile : public engine::Component, public IBackPackItem {
 public:
  using BounceData = Quenzo::BounceData;
  using CardPropertyType = CardConfigProperty::CardPropertyType;
  static constexpr int cMaxHitsPerFrame = 20;
  static constexpr int cMaxCloneContactsPerTurn = 26;

  // ---------------------------------------------------------------- set on the object template
  engine::Ref<engine::Renderer> _renderer;
  engine::Ref<engine::GameObject> _projectileModel;
  engine::Ref<engine::Animation> _animationPlayer;
  std::string _idleClip, _attackingClip;
  engine::Ref<engine::Collider> _mainCollider;
  engine::Ref<engine::SphereCollider> _triggerCollider;
  engine::Ref<engine::TrailRenderer> _trailRenderer;
  engine::Ref<engine::GameObject> _blobShadow;
  std::string _smallHitVFXPrefab;
  std::string _enemyHitVFXPrefab, _criticalHitParticle;
  engine::Ref<engine::ParticleSystem> _trailVFXWhileWalking;
  engine::Ref<engine::ParticleSystem> _trailVFXWhenFiring;
  engine::Ref<engine::ParticleSystem> _chargedVFX;
  std::string _despawnCloneParticlesPrefab;
  engine::Ref<engine::ParticleSystem> _superSaiyanVFX;
  engine::Ref<engine::ParticleSystem> _appearVFX;

  // ---------------------------------------------------------------- read-only state
  ProjectileConfig* ProjectilesConfig() const { return _projectilesConfig.get(); }
  const std::shared_ptr<ProjectileConfig>& ProjectilesConfigShared() const { return _projectilesConfig; }
  engine::Renderer* Renderer() const { return _renderer.Get(); }
  engine::Vector3 Velocity() const { return _velocity; }
  float SuperDamageMuliplier() const { return _superDamageMultiplier; }
  Quenzo::CardData* CardData() const { return _cardData.get(); }
  bool IsOwned() const { return _isOwned; }
  bool CanCollect() const { return _canCollect; }
  engine::Vector3 Direction() const { return _direction; }
  bool IsTraveling() const { return _isTraveling; }
  bool InBackPack() const { return _inBackPack; }
  bool IsSuperSaiyan() const { return _isSuperSaiyan; }
  bool IsWaitingUntilLevelCompleteToCollect() const { return _isWaitingUntilLevelCompleteToCollect; }
  float DamageDeltThisTurn() const { return _damageDeltThisTurn; }
  int HitsThisTurn() const { return _hittableHitsThisTurn; }
  float TravelDistance() const { return _travelDistance; }
  int BouncesMadeThisTurn() const { return _bouncesMadeThisTurn; }
  bool CrossedBackOverLine() const { return _crossedBackOverLine; }
  bool IsCharged() const { return _isCharged; }
  engine::Vector3 ReturnPositionOnLine() const { return _returnPositionOnLine; }
  int TimeFirstEquipped() const { return _timeFirstEquipped; }
  int NewMetaModeLevel() const { return _newMetaModeLevel; }
  bool IsMultipliedClone() const { return _isMultipliedClone; }
  bool PhysicsAdded() const { return _physicsAdded; }
  float SpeedMultiplier() const { return _speedMultiplier; }
  Hittable* LastDamageableHit() const;
  MultiplicationGate* LastMultiplicationGateHit() const;
  engine::Vector3 LastHitPosition() const { return _lastHitPosition; }
  float TimeSinceFired() const;
  float TimeSinceLastDamageableHit() const;
  float TimeSinceCrossedLine() const;
  float TimeSinceLastMultiplied() const;

  // ---------------------------------------------------------------- engine hooks
  // Set-up, also each time the pool hands the ball out.
  void OnEnable() override;
  // The per-frame step.
  void Update() override;
  // Pick-up by a character's magnet.
  void OnTriggerStay(engine::Collider& other) override;
  // Damage from a ball moved by physics.
  void OnCollisionEnter(const engine::Collision& collision) override;

  // ---------------------------------------------------------------- backpack
  void FinishedAddToBackPack() override;
  engine::GameObject* GetSceneObject() override;
  // 0.5 for every ball.
  float GetHeight() override { return 0.5f; }
  bool StacksInBackPack() const override { return true; }
  void SetAddedToBackPack() override;

  // ---------------------------------------------------------------- set-up and configuration
  void SetProjectileConfig(std::shared_ptr<ProjectileConfig> config);
  // The ground-ball record is accepted and not read.
  void Init(const GroundProjectileData* groundProjectileData, bool setCardData);
  void OverrideCardData(std::shared_ptr<Quenzo::CardData> cardData);
  void SetOwner(Character& character);
  void SetTimeFirstEquipped(int time) { _timeFirstEquipped = time; }
  void SetIfProjectileCanCollect(bool canCollect) { _canCollect = canCollect; }
  void SetAllowRotateModel(bool allow) { _allowModelRotation = allow; }
  void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }
  void SetIsTravelling(bool travelling) { _isTraveling = travelling; }
  void SetAllowBounceCalculation(bool allow) { _allowBounceCalculation = allow; }
  void ChangeSpeedMultiplier(float amount) { _speedMultiplier += amount; }
  void EnableCollider(bool enable);
  void ShowModel(bool show);
  void PlayAppearVFX();
  // Damage dealt, hits and contacts of the turn back to 0.
  void ResetTurnBasedStats();
  // That property of the ball's card at the card's level (new-meta mode only).
  float GetNewMetaValue(CardPropertyType propertyType) const;

  // ---------------------------------------------------------------- flight and return
  virtual void FireInDirection(engine::Vector3 direction, Projectile* projectileInFront);
  virtual void CalculateMovement();
  // Stops where it is and may be collected.
  virtual void MakeDynamicCollectable();
  virtual void ReturnToPlayer();
  void MakeDynamicAndAddForce(engine::Vector3 velocity, engine::Vector3 angularVelocity, float drag, float angularDrag);
  void SetToCollectAfterLevelComplete();
  void MakeCollectableAfterLevelComplete();
  // Heading of `v` snapped to the nearest whole degree from world forward (halves to
  // even), horizontal and of unit length; a zero vector gives world forward.
  static engine::Vector3 SnapHeading(engine::Vector3 v);

  // ---------------------------------------------------------------- clones
  void InitAsClonedProjectile();
  void DespawnClonedBall(bool playParticles);
  void BallsReturned();

  // ---------------------------------------------------------------- looks
  void SetAsCharged(bool charged);
  void SuperSaiyan(bool enable);
  virtual void PlayIdleAnimation();
  virtual void PlayAttackAnimation();
  void PlaySmallHitAtPosition(engine::Vector3 position);
  void PlayDespawnParticles();
  virtual void MadeHit(engine::Vector3 hitPosition, bool damageable);
  // Tweens the speed multiplier to 0 over the duration, then calls `onComplete`.
  void SlowDownAndStop(float slowDownDuration, std::function<void()> onComplete);

  // ---------------------------------------------------------------- contacts and damage
  // The new direction after a contact, not normalised. `rayDirection` goes to the bounce
  // query and to gates; `direction` is reflected and passed to the ball kind.
  virtual engine::Vector3 HandleCollision(engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                                          engine::Vector3 direction);
  void ApplyDamageToDamageable(Hittable& hittable, engine::Vector3 hitDirection);
  // (damage, critical).
  std::pair<float, bool> GetHitDamage(Hittable* hittable) const;
  // The damage a hit on the hittable deals, before the critical roll (what the aiming
  // preview and the pass-through test go by).
  float PreviewHitDamage(const Hittable* hittable) const;
  void DoAreaDamage(engine::Vector3 worldPosition, bool instantKill);
  void HandleBomb();
  // The ball's side of passing a gate: the direction it goes on in.
  virtual engine::Vector3 HandleMultiplicationGateCollision(engine::Vector3 rayDirection, MultiplicationGate& gate,
                                                            engine::Vector3 direction);
  virtual void MakeDynamicMultiplicationGate(engine::Vector3 direction, MultiplicationGate& multiplicationGate);
  void InitFromMultiplicationGate(engine::Vector3 dir, MultiplicationGate& multiplicationGate);
  virtual engine::Vector3 HandleEnemySheildCollision(engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                                                     engine::Vector3 direction);
  engine::Vector3 HitPlayerShield(engine::Vector3 bounceDirection);

 protected:
  Character* PlayerCharacter() const;
  bool NewMetaMode() const;
  void LeaveBoardCheck();
  // How long a gate's physics ball stays in play.
  float PhysicsLifetime() const;
  void MeasureVelocityAndSpin();
  void CrossingCheck();
  Hittable* FindHittable(const engine::RaycastHit& hit) const;
  std::pair<float, bool> HitDamage(const Hittable* hittable, bool rollCritical) const;
  void PlayBounceSounds();

  std::shared_ptr<ProjectileConfig> _projectilesConfig;
  engine::Vector3 _velocity;
  float _superDamageMultiplier = 0.5f;
  std::shared_ptr<Quenzo::CardData> _cardData;
  bool _isOwned = false;
  bool _canCollect = true;
  engine::Vector3 _direction;
  bool _isTraveling = false;
  bool _inBackPack = false;
  bool _isSuperSaiyan = false;
  bool _isWaitingUntilLevelCompleteToCollect = false;
  float _timeOfFired = 0;
  float _damageDeltThisTurn = 0;
  int _hittableHitsThisTurn = 0;
  float _travelDistance = 0;
  float _timeOfLastDamageableHit = 0;
  int _bouncesMadeThisTurn = 0;
  bool _crossedBackOverLine = false;
  bool _isCharged = false;
  engine::Vector3 _returnPositionOnLine;
  float _timeOfCrossedLine = 0;
  int _timeFirstEquipped = 0;
  int _newMetaModeLevel = 1;
  float _timeOfLastMultiplied = 0;
  bool _isMultipliedClone = false;
  bool _physicsAdded = false;
  engine::Ref<MultiplicationGate> _lastMultiplicationGateHit;
  float _timeOfPhysicsAdded = 0;
  // The template's scale and speed multiplier, which each hand-out from the pool restores.
  bool _templateStateKept = false;
  engine::Vector3 _templateScale{1, 1, 1};
  float _templateSpeedMultiplier = 1;
  bool _allowModelRotation = true;
  float _speedMultiplier = 1;
  float _initialSpeedMultiplier = 1;
  engine::Ref<CustomProjectile> _customProjectile;
  float _bounceSFXCoolDown = 0.1f;
  float _timeSinceLastBounceSFX = 0;
  float _timeSinceCrossedBackOverPlane = 0;
  bool _hasCrossedBackOverPlane = false;
  int _timesHitShieldWhilstTravelling = 0;
  float _fireYPosition = 0;
  engine::Ref<Projectile> _projectileInFront;
  bool _allowBounceCalculation = true;
  // Set when a clone is taken off the board, until it is handed out again.
  bool _isDespawned = false;
  engine::Vector3 _lastHitPosition;
  engine::Ref<Hittable> _lastDamageableHit;
  engine::Quaternion _initialModelLocalRotation;
  engine::Vector3 _oldPositionCache;
  engine::Vector3 _rayStart;
  std::shared_ptr<engine::Material> _originalMaterial, _initialMaterial;
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<GameFlow> _gameFlow;
  engine::Ref<PlayerController> _playerController;
  BounceData _bounceData;

 private:
  int _brickLayer = -1, _aiLayer = -1, _projectilesOnlyLayer = -1, _magnetLayer = -1;
};

}  // namespace Quenzo
