/*
 * Moves a ball without the physics engine: each frame Update sweeps a sphere along the ball's
 * heading, and CalculateMovement hands what it meets to HandleCollision, which returns the next
 * heading. Contacts deal damage, may clone or remove the ball at a gate, and may speed it up at
 * the player's shield. A ball that crosses back over the aim line or leaves the board goes to the
 * backpack through ReturnToPlayer, while a clone goes back to the object pool through
 * DespawnClonedBall. The flags _isTraveling, _physicsAdded, _canCollect, _inBackPack,
 * _isMultipliedClone and _isDespawned decide which of these paths a call takes, so they have to
 * change together. FireInDirection starts a flight, and OnEnable has to run before it, as it looks
 * up the body, layers and services used in flight.
 */
#include "combat/Projectile.h"

#include <cmath>
#include <map>

#include "combat/AimingTrigger.h"
#include "combat/BackPackStack.h"
#include "combat/BallContact.h"
#include "combat/BattleBoard.h"
#include "combat/BattleServices.h"
#include "combat/BounceRule.h"
#include "combat/CardData.h"
#include "combat/Character.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterPart.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/CustomProjectile.h"
#include "combat/DamageableStates.h"
#include "combat/GameFlow.h"
#include "combat/Hittable.h"
#include "combat/HittableCollider.h"
#include "combat/MultiplicationGate.h"
#include "combat/PlayerCards.h"
#include "combat/PlayerController.h"
#include "combat/ProfileScope.h"
#include "config/AllCardsConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/BrickConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/MultiplicationGateConfig.h"
#include "config/PrefabsConfig.h"
#include "config/ProjectileConfig.h"
#include "config/SkillConfig.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {

// Materials that configurations name, made once per name. The world owns them, so they
// go with the world and a new one starts empty.
class NamedMaterials : public engine::System {
 public:
  std::shared_ptr<engine::Material> Get(const std::string& name) {
    // The lookup adds an empty slot for a new name, and the reference lets the next line fill that
    // slot in place. Balls that name the same material therefore share one object.
    auto& m = _materials[name];
    if (!m) m = std::make_shared<engine::Material>(nullptr, name);
    return m;
  }

 private:
  std::map<std::string, std::shared_ptr<engine::Material>> _materials;
};

std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
  return engine::World::Current().Get<NamedMaterials>().Get(name);
}

// Particles already in the air live out their time; what stops is the making of new ones. A
// missing effect is passed over, so callers need no test of their own.
void StopEmitting(const engine::Ref<engine::ParticleSystem>& ps) {
  if (auto* p = ps.Get()) p->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}

void Play(const engine::Ref<engine::ParticleSystem>& ps) {
  if (auto* p = ps.Get()) p->Play();
}

}  // namespace

// ---------------------------------------------------------------- read-only state

Hittable* Projectile::LastDamageableHit() const { return _lastDamageableHit.Get(); }
MultiplicationGate* Projectile::LastMultiplicationGateHit() const { return _lastMultiplicationGateHit.Get(); }
float Projectile::TimeSinceFired() const { return engine::Time::time() - _timeOfFired; }
float Projectile::TimeSinceLastDamageableHit() const { return engine::Time::time() - _timeOfLastDamageableHit; }
float Projectile::TimeSinceCrossedLine() const { return engine::Time::time() - _timeOfCrossedLine; }
float Projectile::TimeSinceLastMultiplied() const { return engine::Time::time() - _timeOfLastMultiplied; }

// Goes through the controller found when the ball was last enabled. One registered later is not
// seen until the next enable, and until then the result is null, which the callers test for.
Character* Projectile::PlayerCharacter() const {
  auto* controller = _playerController.Get();
  return controller ? controller->Character() : nullptr;
}

// Without a game configuration the answer is false, so damage then comes from the character's
// properties and not from a card.
bool Projectile::NewMetaMode() const {
  auto* game = ConfigFinder::Game();
  return game && game->NewMetaMode();
}

// ---------------------------------------------------------------- set-up

void Projectile::OnEnable() {
  _rigidbody = GetComponent<engine::Rigidbody>();
  _gameFlow = Service<GameFlow>::Get();
  _playerController = Service<PlayerController>::Get();
  // Layer numbers are looked up once here because HandleCollision and OnTriggerStay compare them
  // on contacts, where a lookup by name would be repeated work.
  _brickLayer = engine::LayerMask::NameToLayer("Brick");
  _aiLayer = engine::LayerMask::NameToLayer("AI");
  _projectilesOnlyLayer = engine::LayerMask::NameToLayer("ProjectilesOnly");
  _magnetLayer = engine::LayerMask::NameToLayer("CharacterMagnet");

  if (auto* trail = _trailRenderer.Get()) trail->gameObject().SetActive(false);
  // The first enable records the untouched scale and speed. Gates multiply the scale and shield
  // hits multiply the speed, so a reused ball would carry those changes on without values to go
  // back to.
  if (!_templateStateKept) {
    _templateStateKept = true;
    _templateScale = transform().localScale();
    _templateSpeedMultiplier = _speedMultiplier;
  } else if (_isDespawned) {
    // Handed out again by the pool: nothing of its last life as a gate's clone carries over.
    _isMultipliedClone = _physicsAdded = false;
    _lastMultiplicationGateHit.Reset();
    transform().SetLocalScale(_templateScale);
    _speedMultiplier = _templateSpeedMultiplier;
  }
  // Has to follow the restore above: MakeDynamicCollectable resets the speed to this value, and
  // taking it earlier would keep the last life's speed.
  _initialSpeedMultiplier = _speedMultiplier;
  // SetAsCharged(false) puts this material back, so it is read before any charge of the new life
  // can replace it.
  if (auto* r = _renderer.Get()) _initialMaterial = r->sharedMaterial();
  _customProjectile = GetComponent<CustomProjectile>();
  if (auto* model = _projectileModel.Get()) _initialModelLocalRotation = model->transform().localRotation();
  PlayIdleAnimation();
  ResetTurnBasedStats();
  // Cleared at the end because the branch above tests it to tell a pool reuse from a plain
  // re-enable. A ball that was merely switched off and on keeps its clone state.
  _isDespawned = false;
}

void Projectile::SetProjectileConfig(std::shared_ptr<ProjectileConfig> config) {
  _projectilesConfig = std::move(config);
  if (_projectilesConfig) gameObject().SetName(_projectilesConfig->name());
  // The ball's kind is initialised again once the new configuration is stored, so that it finds
  // that configuration and not the one before.
  if (auto* kind = _customProjectile.Get()) kind->Init(*this);
}

void Projectile::Init(const GroundProjectileData* /*groundProjectileData*/, bool setCardData) {
  _isOwned = false;
  _canCollect = true;
  _physicsAdded = false;
  if (auto* shadow = _blobShadow.Get()) shadow->SetActive(true);
  ResetTurnBasedStats();
  auto* catalogue = ConfigFinder::Cards();
  // The card is found in two steps: the skill gives the catalogue's card, and that card's id gives
  // the player's copy. When either step has no source, _cardData keeps what it held.
  if (setCardData && NewMetaMode() && catalogue && _projectilesConfig) {
    auto card = catalogue->GetCardConfigFromSkillConfig(_projectilesConfig->SkillConfig());
    auto* cards = Service<PlayerCards>::Get();
    if (card && cards) _cardData = cards->GetDataForCard(card->UniqueID);
  }
  if (auto* kind = _customProjectile.Get()) kind->Init(*this);
}

void Projectile::OverrideCardData(std::shared_ptr<Quenzo::CardData> cardData) {
  _cardData = std::move(cardData);
  // Passing false keeps Init from replacing the card just stored with the player's own copy, while
  // the counters and the ball's kind still start afresh.
  Init(nullptr, false);
}

void Projectile::SetOwner(Character& /*character*/) { _isOwned = true; }

void Projectile::EnableCollider(bool enable) {
  if (auto* c = _mainCollider.Get()) c->SetEnabled(enable);
}

void Projectile::ShowModel(bool show) {
  if (auto* model = _projectileModel.Get()) model->SetActive(show);
}

void Projectile::PlayAppearVFX() { Play(_appearVFX); }

void Projectile::ResetTurnBasedStats() {
  _damageDeltThisTurn = 0;
  _hittableHitsThisTurn = 0;
  _bouncesMadeThisTurn = 0;
}

float Projectile::GetNewMetaValue(CardPropertyType propertyType) const {
  // A ball without a card yields 0 for every property, so in new-meta mode it deals no hit damage
  // and its area damage has amount 0 and radius 0.
  if (!_cardData) return 0;
  auto card = _cardData->CardConfig();
  return card ? card->GetCardPropertyForLevel(propertyType, _cardData->CardLevel) : 0;
}

// ---------------------------------------------------------------- firing

void Projectile::FireInDirection(engine::Vector3 direction, Projectile* projectileInFront) {
  transform().SetRotation(engine::Quaternion::LookRotation(direction));
  // Blocks collection from the moment of launch, since the ball may start within reach of the
  // character's magnet. Crossing the line, leaving the board or the end of the physics time allows
  // it again.
  _canCollect = false;
  _direction = direction;
  _crossedBackOverLine = false;
  _travelDistance = 0;
  _allowModelRotation = true;
  _isTraveling = true;
  _inBackPack = false;
  _projectileInFront = projectileInFront;
  // CalculateMovement writes this height on each move, so the ball stays level however the contact
  // normals tilt.
  _fireYPosition = transform().position().y;
  // Clears a physics phase from an earlier flight. Left on, it would make Update skip the sweep
  // and count down the physics lifetime instead.
  _physicsAdded = false;

  if (auto* shadow = _blobShadow.Get()) shadow->SetActive(true);
  // HitPlayerShield raises the speed more with each hit of a flight, so the count has to start at
  // zero for a new one.
  _timesHitShieldWhilstTravelling = 0;
  if (auto* body = _rigidbody.Get()) {
    // The sweep sets the position itself. A simulated body would add its own motion and collisions
    // to that, so both are switched off for the flight.
    body->SetIsKinematic(true);
    body->SetDetectCollisions(false);
  }

  if (auto* trail = _trailRenderer.Get()) trail->gameObject().SetActive(true);
  StopEmitting(_trailVFXWhileWalking);
  if (Battle::QualityLevel() > 0) Play(_trailVFXWhenFiring);

  EnableCollider(true);
  _timeOfFired = engine::Time::time();
  if (auto* kind = _customProjectile.Get()) kind->ProjectileFired();
  PlayAttackAnimation();
}

// ---------------------------------------------------------------- the per-frame step

void Projectile::Update() {
  ProfileScope sample("Kelva.Projectile.UpdateLoop");
  // After a level ends the ball lies under physics until MakeCollectableAfterLevelComplete clears
  // this flag. Until then no sweep, line check or return may act on it.
  if (_isWaitingUntilLevelCompleteToCollect) return;

  if (_physicsAdded && engine::Time::time() - _timeOfPhysicsAdded >= PhysicsLifetime()) {
    // A gate's physics ball has had its time: a clone leaves play, the player's own ball
    // goes back to the backpack, so the volley ends without a recall.
    if (_isMultipliedClone) {
      DespawnClonedBall(true);
    } else {
      // Adding physics switched collection off, and ReturnToPlayer leaves a ball alone while it is
      // off.
      _canCollect = true;
      ReturnToPlayer();
    }
    return;
  }
  // Covers balls at rest, in the backpack or under physics. Of these, one that has crossed the
  // line may return by itself once more than 0.3 seconds have passed since the crossing.
  if (!_isTraveling || _physicsAdded) {
    // Every ball in the backpack passes here each frame: the cheap tests go first.
    if (_isMultipliedClone || !_hasCrossedBackOverPlane ||
        engine::Time::time() - _timeSinceCrossedBackOverPlane <= 0.3f)
      return;
    auto* game = ConfigFinder::Game();
    // A ball still rolling at 5 units per second or more is left until it slows down. Without a
    // body the speed counts as 0, so the ball returns at once.
    const float speed = _rigidbody ? _rigidbody->velocity().Magnitude() : 0.0f;
    if (game && game->CollectBallsOnReturn && speed < 5.0f) ReturnToPlayer();
    return;
  }

  // Each step runs even when an earlier one has returned the ball this frame, but a clone
  // already back in the pool neither moves nor hits.
  LeaveBoardCheck();
  if (_isDespawned) return;
  MeasureVelocityAndSpin();
  // A ball fired from behind the aim line begins on its return side. The 0.2 second wait lets it
  // get across first; without it the launch itself could count as a return.
  if (engine::Time::time() - _timeOfFired >= 0.2f) CrossingCheck();
  if (_isDespawned) return;
  // A zero heading has no rotation to look along, so the ball keeps the one it has.
  if (_direction.SqrMagnitude() > 0) transform().SetRotation(engine::Quaternion::LookRotation(_direction));
  CalculateMovement();
}

void Projectile::LeaveBoardCheck() {
  if (_inBackPack) return;
  auto* board = Service<BattleBoard>::Get();
  if (!board) return;
  // The position is rounded to the nearest cell, so a ball at x = 3.6 is tested in cell 4. It
  // counts as outside once its centre is nearer to a cell beyond the board than to one on it.
  const engine::Vector3 p = transform().position();
  const engine::Vector3Int cell{engine::Mathf::RoundToInt(p.x), engine::Mathf::RoundToInt(p.y),
                                engine::Mathf::RoundToInt(p.z)};
  if (!board->ContainsWorldCell(cell)) {
    // Firing switched collection off, so it is allowed here before the return. For a clone the
    // same call ends in DespawnClonedBall.
    _canCollect = true;
    ReturnToPlayer();
  }
}

void Projectile::MeasureVelocityAndSpin() {
  const float dt = engine::Time::deltaTime();
  const engine::Vector3 position = transform().position();
  // A paused frame has no length: keep the last measurement rather than divide by zero.
  if (dt > 0) {
    // The speed is taken from the distance covered since the last measurement, because the sweep
    // sets positions directly and gives the body no velocity.
    _velocity = (position - _oldPositionCache) / dt;
    _oldPositionCache = position;
  }
  auto* model = _projectileModel.Get();
  if (!model || !_allowModelRotation || !_projectilesConfig || !_projectilesConfig->RotateModelWhileMoving) return;
  // Frame time times speed is the distance covered, so ModelRotation acts as a turn per unit
  // travelled. At 10 units per second a frame of 0.02 seconds covers 0.2 units and adds a fifth of
  // ModelRotation.
  const engine::Vector3 spin = _projectilesConfig->ModelRotation * (dt * _velocity.Magnitude());
  model->transform().SetLocalEulerAngles(model->transform().localEulerAngles() + spin);
}

void Projectile::CrossingCheck() {
  auto* character = PlayerCharacter();
  auto* trigger = character ? character->ActiveAimingTrigger() : nullptr;
  // The crossing is handled once per flight; FireInDirection clears the flag for the next one.
  if (!trigger || _crossedBackOverLine) return;
  const engine::Plane plane = trigger->Plane();
  const engine::Vector3 position = transform().position();
  const float distance = plane.GetDistanceToPoint(position);
  // The positive side of the plane is the return side, so a distance of zero or less means the
  // ball is still out on the board.
  if (distance <= 0) return;

  if (auto* kind = _customProjectile.Get()) kind->CrossedBackOverLine();
  // A clone has no place in the backpack, so it leaves play at the line, after its kind has been
  // told of the crossing.
  if (_isMultipliedClone) {
    DespawnClonedBall(true);
    return;
  }
  const float now = engine::Time::time();
  // Holds the moment of the crossing, not an elapsed time. Update subtracts it from the current
  // time for its 0.3 second wait.
  _timeSinceCrossedBackOverPlane = now;
  _hasCrossedBackOverPlane = true;
  // Ends the flight, so from the next frame Update takes its resting branch. The movement step of
  // the current frame still runs.
  MakeDynamicCollectable();
  // Taking away the normal times the signed distance drops the point straight onto the plane.
  engine::Vector3 onLine = position - plane.normal * distance;
  if (auto* board = Service<BattleBoard>::Get()) {
    const float s = board->transform().position().x;
    // Keeps the return point in from the side edges. With the board at x = 0 and 10 cells wide, x
    // is held between 1 and 8.
    onLine.x = engine::Mathf::Clamp(onLine.x, s + 1.0f, s + static_cast<float>(board->GridSize().x) - 2.0f);
  }
  _returnPositionOnLine = onLine;
  _timeOfCrossedLine = now;
  _crossedBackOverLine = true;
}

engine::Vector3 Projectile::SnapHeading(engine::Vector3 v) {
  const engine::Vector3 forward = engine::Vector3::forward;
  // Worked in double precision, with the cosine held to -1..1, because a rounding error just past
  // 1 would make acos return NaN. A zero vector leaves the angle at 0 and so comes out as forward.
  const double lengths = std::sqrt(static_cast<double>(v.SqrMagnitude()) * forward.SqrMagnitude());
  double angle = 0;
  if (lengths >= 1e-15) {
    const double cosine = std::clamp(static_cast<double>(engine::Dot(v, forward)) / lengths, -1.0, 1.0);
    angle = std::acos(cosine) * 180.0 / 3.14159265358979323846;
  }
  // The arc cosine gives no side, so the cross product supplies the sign: headings to the right
  // (positive x) become negative. Turning about down then reverses that, so right stays right.
  if (engine::Dot(engine::Vector3::up, engine::Cross(v, forward)) < 0) angle = -angle;
  // Whole degrees keep tiny errors from building up over many bounces. A heading 30.4 degrees to
  // the right gives -30.4, rounds to -30 and comes out as about (0.5, 0, 0.866). The result is
  // level even when the input has a y part.
  const float whole = static_cast<float>(std::nearbyint(angle));
  return engine::Quaternion::AngleAxis(whole, engine::Vector3::down) * forward;
}

void Projectile::CalculateMovement() {
  ProfileScope sample("Kelva.Projectile.CalculateMovement");
  auto* game = ConfigFinder::Game();
  const float radius = game ? game->ProjectileRadius : 0.75f;
  const int mask = game ? game->ProjectileLayerMask : engine::Physics::AllLayers;
  const float speed = game ? game->ProjectileSpeed() : 0.0f;
  // A paused frame, or a multiplier brought to 0 by SlowDownAndStop, makes this 0. The loop below
  // is then skipped and the ball stays where it is.
  const float d = speed * _speedMultiplier * engine::Time::deltaTime();
  // The distance still to cover this frame; each contact uses up part of it. At a multiplier of 1,
  // a frame of 1.0 with a contact at 0.4 leaves 0.6 for the next cast.
  float r = d;
  _rayStart = transform().position();
  engine::Vector3 dir = _direction;
  int hits = 0;

  while (d > 0) {
    engine::RaycastHit hit;
    const bool found =
        engine::Physics::SphereCast(_rayStart, radius, dir, hit, r, mask, engine::QueryTriggerInteraction::Collide);
    // With nothing in the way the ball covers the rest of the frame in one move. Switching
    // _allowBounceCalculation off sends it straight through whatever the cast found.
    if (!found || !_allowBounceCalculation) {
      transform().SetPosition({_rayStart.x + dir.x * r, _fireYPosition, _rayStart.z + dir.z * r});
      break;
    }
    // This is the sphere's centre at the contact, set 0.01 closer to the surface than a full
    // radius. It is stored before HandleCollision runs, because a hittable may replace it there
    // with a ray start of its own.
    _rayStart = hit.point + hit.normal * (radius - 0.01f);
    // The contact decides the heading, and snapping follows for whatever it returns, so bounces,
    // gate launches and aimed shield shots all leave at whole degrees.
    dir = SnapHeading(HandleCollision(dir, hit, dir).Normalized());
    // Shield hits multiply the speed and nothing limits it there. This limit follows each contact,
    // before the multiplier is used on the distance that is left.
    _speedMultiplier = engine::Mathf::Clamp(_speedMultiplier, 0.05f, 2.5f);
    ++hits;
    // A ball taken off the board by its contact (a despawned clone) moves and hits no more.
    if (_isDespawned) break;
    // In a tight corner a cast can hit at distance 0, which uses up none of the remaining
    // distance. The hit count is then what ends the loop.
    if (hits > cMaxHitsPerFrame) break;
    r = (r - hit.distance) * _speedMultiplier;
    if (r <= 0) break;
  }

  _travelDistance += d;
  // Written once the loop is over, so during the contacts _direction still holds the heading the
  // frame began with. The heading of the current cast is the one passed to HandleCollision.
  _direction = dir;
  if (hits >= cMaxHitsPerFrame)
    engine::Log::Error("Projectile exceeding '" + std::to_string(cMaxHitsPerFrame) + "' interations");
}

// ---------------------------------------------------------------- stopping and returning

void Projectile::MakeDynamicCollectable() {
  // A stowed ball has its colliders off, and going on from here would switch them on again inside
  // the backpack.
  if (_inBackPack) return;
  PlayIdleAnimation();
  _isTraveling = false;
  _canCollect = true;
  if (!_rigidbody) engine::Log::Error("Rigidbody is null");
  // Drops the speed gained from shield hits or lost by slowing down, so that the next volley
  // starts at the normal rate.
  _speedMultiplier = _initialSpeedMultiplier;
  EnableCollider(true);
  if (auto* trigger = _triggerCollider.Get()) trigger->SetEnabled(true);
  if (auto* shadow = _blobShadow.Get()) shadow->SetActive(false);
  StopEmitting(_superSaiyanVFX);
  SetAsCharged(false);
}

void Projectile::ReturnToPlayer() {
  // Each flag guards a case: a ball in flight is not collectable, a stowed one must not be added
  // twice, and a clone goes to the pool instead. The ball's kind is told of the return below even
  // when this block is skipped.
  if (_canCollect && !_inBackPack && !_isMultipliedClone) {
    StopEmitting(_trailVFXWhileWalking);
    StopEmitting(_trailVFXWhenFiring);
    // Forgetting the gate lets the same gate multiply this ball again on its next flight.
    _lastMultiplicationGateHit.Reset();
    _physicsAdded = _isTraveling = _canCollect = false;
    if (auto* r = _renderer.Get()) r->SetEnabled(true);

    auto* skills = ConfigFinder::Skills();
    // The comparison is by identity: the ball has to carry the very configuration object that the
    // skills configuration names. Such a ball is turned into the character's bomb ability and
    // destroyed, not stowed.
    const bool isMegaBomb =
        skills && skills->MegaBombProjectileConfig() && _projectilesConfig == skills->MegaBombProjectileConfig();
    auto* character = PlayerCharacter();
    if (isMegaBomb) {
      if (character) character->EarnBombAbility();
      engine::Destroy(&gameObject());
    } else {
      // The ball is switched to its stowed state before the backpack receives it, so its colliders
      // are already off when it is stacked.
      SetAddedToBackPack();
      if (auto* backpack = character ? character->CharacterBackPack() : nullptr) backpack->AddToBackPack(*this, true);
    }
    SetAsCharged(false);
  }
  if (auto* kind = _customProjectile.Get()) kind->ReturnedToPlayer();
  if (_isMultipliedClone) DespawnClonedBall(true);
}

void Projectile::MakeDynamicAndAddForce(engine::Vector3 velocity, engine::Vector3 angularVelocity, float drag,
                                        float angularDrag) {
  if (auto* body = _rigidbody.Get()) {
    // The body leaves kinematic control before the velocities are set, so that they act on a body
    // the simulation moves.
    body->SetIsKinematic(false);
    body->SetDetectCollisions(true);
    body->SetDrag(drag);
    body->SetAngularDrag(angularDrag);
    body->SetVelocity(velocity);
    body->SetAngularVelocity(angularVelocity);
  }
  _inBackPack = false;
  // From here Update counts down the physics lifetime instead of sweeping, and OnCollisionEnter
  // deals the damage.
  _physicsAdded = true;
  // The physics lifetime counts from now, not from an earlier life.
  _timeOfPhysicsAdded = engine::Time::time();
  _canCollect = false;
  EnableCollider(true);
  if (auto* trigger = _triggerCollider.Get()) trigger->SetEnabled(true);
}

void Projectile::SetToCollectAfterLevelComplete() {
  engine::Log::Error("Set to collect..");
  _isOwned = false;
  if (auto* r = _renderer.Get()) {
    r->SetEnabled(true);
    // The original material is kept for MakeCollectableAfterLevelComplete to put back. Where no
    // alpha variant exists the ball keeps the look it has.
    _originalMaterial = r->material();
    if (auto alpha = Battle::AlphaVariant(_originalMaterial)) r->SetMaterial(alpha);
  }
  // Besides pausing Update, this flag makes SetAddedToBackPack refuse the ball, so it stays on the
  // board until it is released.
  _isWaitingUntilLevelCompleteToCollect = true;
  _canCollect = _inBackPack = false;
  if (auto* body = _rigidbody.Get()) {
    body->SetDrag(1.5f);
    body->SetDetectCollisions(true);
    body->SetIsKinematic(false);
  }
  EnableCollider(true);
  if (auto* trigger = _triggerCollider.Get()) trigger->SetEnabled(true);
}

void Projectile::MakeCollectableAfterLevelComplete() {
  // Has to be cleared before the ball can be collected, as both Update and SetAddedToBackPack turn
  // a waiting ball away.
  _isWaitingUntilLevelCompleteToCollect = false;
  if (auto* r = _renderer.Get(); r && _originalMaterial) r->SetMaterial(_originalMaterial);
  engine::Tween::PunchScale(transform(), transform().localScale() * 1.1f, 0.3f, 4, 1.0f);
  MakeDynamicCollectable();
}

// ---------------------------------------------------------------- backpack

engine::GameObject* Projectile::GetSceneObject() { return IsAlive() ? &gameObject() : nullptr; }

void Projectile::SetAddedToBackPack() {
  if (_isWaitingUntilLevelCompleteToCollect || _isMultipliedClone) return;
  _canCollect = false;
  _inBackPack = true;
  if (auto* body = _rigidbody.Get()) {
    // A stowed ball is carried by the character, so it must neither push things nor be moved by
    // the simulation.
    body->SetDetectCollisions(false);
    body->SetIsKinematic(true);
  }
  EnableCollider(false);
  if (auto* trigger = _triggerCollider.Get()) trigger->SetEnabled(false);
  if (auto* r = _renderer.Get()) r->SetEnabled(true);
  // Undoes the spin that MeasureVelocityAndSpin built up in flight, so the balls in the stack face
  // the same way as when they were enabled.
  if (auto* model = _projectileModel.Get()) model->transform().SetLocalRotation(_initialModelLocalRotation);
  if (auto* shadow = _blobShadow.Get()) shadow->SetActive(false);
  if (auto* controller = _gameFlow.Get(); controller && controller->IsGameInProgress()) {
    auto* character = PlayerCharacter();
    auto* backpack = character ? character->CharacterBackPack() : nullptr;
    auto* stack = backpack ? backpack->ProjectileStack() : nullptr;
    // The stack's item count is passed with the sound. ReturnToPlayer calls this before it hands
    // the ball to the backpack, so on that path the count does not yet include this ball. Without
    // a stack it is 0.
    Battle::PlaySound("BallAddedToBag", stack ? stack->ItemsInBackPack() : 0);
  }
  _isTraveling = false;
  if (auto* trail = _trailRenderer.Get()) trail->gameObject().SetActive(false);
  engine::Tween::KillById("ReturnToPlayerTween");
  engine::Tween::KillById("RotateToPlayerTween");
}

void Projectile::FinishedAddToBackPack() {
  Play(_trailVFXWhileWalking);
  if (auto* kind = _customProjectile.Get()) kind->FinishedAddToBackPack();
}

void Projectile::OnTriggerStay(engine::Collider& other) {
  auto* controller = _gameFlow.Get();
  // Tested for as long as the two overlap, not just on entry, so a ball that becomes collectable
  // while already inside the magnet is still picked up.
  if (!controller || !controller->IsGameInProgress() || !_canCollect || _isTraveling || _isMultipliedClone) return;
  if (other.gameObject().layer() != _magnetLayer) return;
  auto* magnet = other.GetComponent<CharacterPart>();
  if (auto* character = magnet ? magnet->Character() : nullptr) character->HitGroundProjectile(*this);
}

// ---------------------------------------------------------------- clones

void Projectile::InitAsClonedProjectile() {
  _isOwned = _canCollect = _inBackPack = false;
  _isMultipliedClone = true;
  _hittableHitsThisTurn = 0;
}

void Projectile::DespawnClonedBall(bool playParticles) {
  // The ball leaves the character's list of balls in play first, so that list does not keep one
  // that is already back in the pool.
  if (auto* character = PlayerCharacter())
    if (auto* projectiles = character->CharacterProjectiles()) projectiles->RemoveFromSpawnedProjectileInPlay(*this);
  _lastMultiplicationGateHit.Reset();
  _physicsAdded = _isTraveling = _canCollect = false;
  // CalculateMovement and Update stop on this flag within the same frame, and OnEnable uses it to
  // restore the template's scale and speed when the pool hands the ball out again.
  _isDespawned = true;
  if (auto* r = _renderer.Get()) r->SetEnabled(true);
  // Several paths can end a clone in the same frame. One that is already inactive gets no second
  // burst of particles and is not given to the pool again.
  if (gameObject().activeInHierarchy()) {
    if (playParticles) PlayDespawnParticles();
    engine::ObjectPool::Instance().Despawn(&gameObject());
  }
}

void Projectile::BallsReturned() {
  if (auto* kind = _customProjectile.Get()) kind->BallsReturned();
  if (_isMultipliedClone) DespawnClonedBall(true);
}

// ---------------------------------------------------------------- looks

void Projectile::SetAsCharged(bool charged) {
  auto* skill = _projectilesConfig ? _projectilesConfig->SkillConfig() : nullptr;
  // A bomb skips charging altogether: its material, its effect and _isCharged all stay as they
  // were.
  if (skill && skill->UniqueID == "projectile-bomb") return;
  if (auto* r = _renderer.Get()) {
    if (charged && _projectilesConfig && !_projectilesConfig->ChargeMaterial.empty())
      r->SetSharedMaterial(NamedMaterial(_projectilesConfig->ChargeMaterial));
    else if (!charged && _initialMaterial)
      r->SetSharedMaterial(_initialMaterial);
  }
  if (charged)
    Play(_chargedVFX);
  else
    StopEmitting(_chargedVFX);
  // ApplyDamageToDamageable reads this flag: a charged ball deals area damage on its hits even
  // when its configuration has no area damage type.
  _isCharged = charged;
}

void Projectile::SuperSaiyan(bool enable) {
  // Acts on a change of state alone, so a second shield hit in a row does not restart an effect
  // that is already playing.
  if (enable && !_isSuperSaiyan) {
    if (auto* vfx = _superSaiyanVFX.Get()) {
      vfx->gameObject().SetActive(true);
      vfx->Play();
    }
  } else if (!enable && _isSuperSaiyan) {
    StopEmitting(_superSaiyanVFX);
  }
  _isSuperSaiyan = enable;
}

void Projectile::PlayIdleAnimation() {
  if (auto* player = _animationPlayer.Get(); player && !_idleClip.empty() && player->FindClip(_idleClip))
    player->CrossFade(_idleClip, 0.2f);
}

void Projectile::PlayAttackAnimation() {
  if (auto* player = _animationPlayer.Get(); player && !_attackingClip.empty() && player->FindClip(_attackingClip))
    player->CrossFade(_attackingClip, 0.2f);
}

void Projectile::PlaySmallHitAtPosition(engine::Vector3 position) {
  if (_smallHitVFXPrefab.empty()) return;
  auto& pool = engine::ObjectPool::Instance();
  auto* go = pool.Spawn(_smallHitVFXPrefab, position, engine::Quaternion::identity);
  if (!go) return;
  // Set on each spawn, because a pooled object may come back with whatever scale it was last
  // given.
  go->transform().SetLocalScale(engine::Vector3::one * 0.5f);
  if (auto* ps = go->GetComponent<engine::ParticleSystem>()) ps->Play();
  pool.Despawn(go, 2.0f);
}

void Projectile::PlayDespawnParticles() {
  auto* root = ConfigFinder::Instance();
  auto* prefabs = root ? root->PrefabsConfig() : nullptr;
  // The ball's own prefab field serves here as a switch: it has to be filled in, but the object
  // spawned is the shared one from the prefabs configuration.
  if (_despawnCloneParticlesPrefab.empty() || !prefabs || prefabs->CloneBallDespawn.empty()) return;
  auto& pool = engine::ObjectPool::Instance();
  auto* go = pool.Spawn(prefabs->CloneBallDespawn.name, transform().position(), engine::Quaternion::identity);
  if (!go) return;
  // An object without a particle system goes back to the pool with no delay, as there is nothing
  // to wait for.
  float duration = 0;
  if (auto* ps = go->GetComponent<engine::ParticleSystem>()) {
    ps->Play();
    duration = ps->main.duration;
  }
  pool.Despawn(go, duration);
}

void Projectile::MadeHit(engine::Vector3 hitPosition, bool /*damageable*/) {
  ProfileScope sample("Kelva.Projectile.MadeHit");
  _lastHitPosition = hitPosition;
  PlaySmallHitAtPosition(hitPosition);
  if (auto* kind = _customProjectile.Get()) kind->MadeHit();
}

void Projectile::SlowDownAndStop(float slowDownDuration, std::function<void()> onComplete) {
  // The tween can outlast the ball, so each step asks the reference whether the ball is still
  // there before writing to it. A contact may lift the multiplier to 0.05 in the meantime, but the
  // next step writes the tween's value again.
  engine::Ref<Projectile> self(this);
  engine::Tween::Float(_speedMultiplier, 0.0f, slowDownDuration,
                       [self](float v) {
                         if (auto* p = self.Get()) p->_speedMultiplier = v;
                       })
      .SetTarget(this)
      .OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
      });
}

// ---------------------------------------------------------------- contacts
// The ball's contacts: walls, the player's shield, gates, bricks and enemies, and the
// damage it deals.

namespace {
constexpr const char* cBombSkillID = "projectile-bomb";
}  // namespace

Hittable* Projectile::FindHittable(const engine::RaycastHit& hit) const {
  ProfileScope sample("Kelva.Projectile.HandleCollision.GetComponent");
  engine::Collider* collider = hit.collider;
  // A collider of another hittable's (an enemy's shield) hands the contact to it.
  if (auto* redirect = collider->GetComponent<HittableCollider>()) return redirect->Owner();
  // The body's object is asked before the collider's own, so a hittable made of several colliders
  // is found through whichever of them was struck. Null means the contact belongs to no hittable.
  if (auto* body = hit.rigidbody())
    if (auto* h = body->GetComponent<Hittable>()) return h;
  return collider->GetComponent<Hittable>();
}

void Projectile::PlayBounceSounds() {
  const float now = engine::Time::time();
  // One cool-down covers both sounds, so a ball rattling between close surfaces does not start
  // them on each contact.
  if (now - _timeSinceLastBounceSFX <= _bounceSFXCoolDown) return;
  Battle::PlaySound("ProjectileBounce");
  Battle::PlaySound("DamageTypeProjectileHitLayer",
                    _projectilesConfig ? static_cast<int>(_projectilesConfig->DamageType) : 0);
  _timeSinceLastBounceSFX = now;
}

engine::Vector3 Projectile::HandleCollision(engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                                            engine::Vector3 direction) {
  ProfileScope sample("Kelva.Projectile.HandleCollision");
  const engine::Vector3 reflected = BounceRule::ReflectOffHorizontal(direction, hit.normal);
  // A clone that has used up its contacts leaves play here, which keeps one trapped between
  // surfaces from flying for ever. The heading returned no longer matters, as CalculateMovement
  // stops at a despawned ball.
  if (_isMultipliedClone && _bouncesMadeThisTurn >= cMaxCloneContactsPerTurn) {
    DespawnClonedBall(true);
    return reflected;
  }

  engine::Vector3 result = reflected;
  const int layer = hit.collider->gameObject().layer();
  // Splits the contacts three ways: things off the board's layers, things on them that answer for
  // themselves, and hittables. The first and last go on to the bounce count at the end, unless a
  // hittable ends the contact early.
  if (layer != _brickLayer && layer != _aiLayer && layer != _projectilesOnlyLayer) {
    // Off the board's layers (the character's shield) an answered contact counts as a bounce.
    if (auto* contact = hit.collider->GetComponent<BallContact>()) {
      result = contact->TakeBallContact(*this, hit, rayDirection, direction);
    } else {
      PlayBounceSounds();
      MadeHit(hit.point, false);
    }
  } else if (auto* contact = hit.collider->GetComponent<BallContact>()) {
    // Returning here skips the bounce count and the Collided call, so passing such an object uses
    // up none of a clone's allowed contacts.
    return contact->TakeBallContact(*this, hit, rayDirection, direction);
  } else if (Hittable* hittable = FindHittable(hit); !hittable) {
    engine::Log::Error("Detected Damageable but no damageble scripts found '" + hit.collider->gameObject().name() +
                       "'");
    SuperSaiyan(false);
  } else {
    // Some kinds end the contact at once; the ball goes straight on.
    if (_lastDamageableHit.Get() == hittable && hittable->TakeRepeatedContact(*this)) return direction;
    // A hittable that catches the ball ends the flight: the ball stops and still deals its damage,
    // but there is no bounce and the count does not change.
    if (hittable->CatchBall(*this)) {
      _isTraveling = false;
      ApplyDamageToDamageable(*hittable, direction);
      return direction;
    }

    // Measured from the ball's transform, which CalculateMovement moves after its last cast. After
    // an earlier bounce in the same frame this therefore differs from the ray's own direction.
    const engine::Vector3 hitDirection = (hit.point - transform().position()).Normalized();
    _lastDamageableHit = hittable;
    _timeOfLastDamageableHit = engine::Time::time();
    if (hittable->Alive()) {
      {
        ProfileScope query("Kelva.Projectile.HandleCollision.GetBoundData");
        // The same record serves contact after contact, so it is cleared first. Otherwise a new
        // ray start or bomb flag from the last hittable would carry over to this one.
        _bounceData.Reset();
        hittable->GetBounceData(_bounceData, *this, hit.point, rayDirection, hit.normal, false);
      }
      // Takes the place of the plain reflection worked out at the top: the struck hittable chooses
      // how the ball leaves it.
      result = _bounceData.BounceDirection;
      // The ball's kind gets its offer before the damage lands, while the hittable is still in the
      // state it was struck in.
      if (auto* kind = _customProjectile.Get()) hittable->OfferHitToBallKind(*kind, direction);
      if (hittable->CountsAsHit() && !_isMultipliedClone) ++_hittableHitsThisTurn;
      ApplyDamageToDamageable(*hittable, hitDirection);
      // Overrides the contact centre that CalculateMovement stored just before this call, so the
      // rest of the frame is cast from the point the hittable gave.
      if (_bounceData.UseNewRayStart) _rayStart = _bounceData.NewRayStart;
      auto* skill = _projectilesConfig ? _projectilesConfig->SkillConfig() : nullptr;
      if (_bounceData.ExplodeBomb && skill && skill->UniqueID == cBombSkillID) HandleBomb();
      if (auto* kind = _customProjectile.Get()) {
        kind->HitHittable(*hittable, direction);
        kind->BouncedOffHittable(*hittable, result);
      }
      // Piercing kinds keep their entry heading. This comes after the kind has been told of the
      // bounce, so BouncedOffHittable is still given the hittable's bounce direction.
      if (_projectilesConfig && !_projectilesConfig->BouncesOfHittables) result = direction;
      if (auto* character = PlayerCharacter()) character->ProjectileMadeHit(*this, result);
      MadeHit(hit.point, true);
    }
    // The ball flies on through what it destroyed, unless the kind keeps reflecting it.
    if (hittable->LetsBallPassWhenBroken() && !hittable->Alive()) result = _direction;
    SuperSaiyan(false);
  }

  ++_bouncesMadeThisTurn;
  if (auto* kind = _customProjectile.Get()) kind->Collided();
  return result;
}

// ---------------------------------------------------------------- damage

void Projectile::ApplyDamageToDamageable(Hittable& hittable, engine::Vector3 hitDirection) {
  ProfileScope sample("Kelva.Projectile.ApplyDamageToDamageable");
  if (!_projectilesConfig) return;
  const ProjectileConfig& config = *_projectilesConfig;
  // Area damage comes before the tests on the struck object, so it spreads even from a hittable
  // that takes no ball damage itself.
  if (_isCharged || config.AreaDamageType != AreaDamageType::None) DoAreaDamage(transform().position(), true);
  if (!hittable.TakesBallDamage()) return;

  const auto [damage, critical] = GetHitDamage(&hittable);
  // Adds up what AddDamage returns, not the damage asked for, so the turn's total follows the
  // hittable's own answer.
  _damageDeltThisTurn += hittable.AddDamage(damage, config.DamageType, std::nullopt, critical);
  auto* game = ConfigFinder::Game();
  hittable.AddHitDirection(hitDirection, game ? game->ProjectileSpeed() : 0.0f);

  if (!hittable.AcceptsBallStates()) return;
  if (!config.InflictsState) return;
  // A configuration that inflicts a state without giving its parameters falls back to the default
  // ones. The state's type is read from here in both modes; new-meta mode replaces just the
  // strength and the duration.
  const DamageableStateParams configured = config.DamageableStateParams.value_or(DamageableStateParams{});
  DamageableStateParams params;
  params.StateType = configured.StateType;
  if (NewMetaMode()) {
    params.DPS = GetNewMetaValue(CardPropertyType::DPS);
    params.Duration = GetNewMetaValue(CardPropertyType::Duration);
  } else {
    auto* character = PlayerCharacter();
    auto* properties = character ? character->CharacterProperties() : nullptr;
    const float rolled = properties ? properties->GetDamageForDamageType(config.DamageType, configured.DPS).first : 0;
    params.DPS = configured.DPS * rolled;
    params.Duration = configured.Duration;
  }
  if (hittable.IsInflictable())
    if (auto* states = hittable.DamagebleStates()) states->InflictState(params);
}

// Dealing damage and previewing it share one calculation. The preview passes false, so it gets the
// base value without a critical roll and can be repeated with the same result.
std::pair<float, bool> Projectile::GetHitDamage(Hittable* hittable) const { return HitDamage(hittable, true); }

float Projectile::PreviewHitDamage(const Hittable* hittable) const { return HitDamage(hittable, false).first; }

std::pair<float, bool> Projectile::HitDamage(const Hittable* hittable, bool rollCritical) const {
  if (!_projectilesConfig) return {0.0f, false};
  const ProjectileConfig& config = *_projectilesConfig;
  // A null hittable simply counts as an ordinary target, so a preview can ask for the damage
  // without having one.
  const bool specialEnemy = config.DoesSpecialEnemyDamage && hittable && hittable->TakesSpecialEnemyDamage();
  // Card damage is a fixed value for the card's level, so the critical flag is false in this mode.
  if (NewMetaMode())
    return {GetNewMetaValue(specialEnemy ? CardPropertyType::SpecialEnemyDamage : CardPropertyType::HitDamage), false};
  const float multiplier = specialEnemy ? config.EnemyDamageMultiplier : config.DamageMultiplier;
  auto* character = PlayerCharacter();
  auto* properties = character ? character->CharacterProperties() : nullptr;
  if (!properties) return {0.0f, false};
  if (!rollCritical) return {properties->BaseDamage(multiplier), false};
  return properties->GetDamageForDamageType(config.DamageType, multiplier);
}

void Projectile::DoAreaDamage(engine::Vector3 worldPosition, bool instantKill) {
  if (!_projectilesConfig) return;
  const ProjectileConfig& config = *_projectilesConfig;
  float amount = 0;
  float radius = config.AreaDamageRadius;
  if (NewMetaMode()) {
    amount = GetNewMetaValue(CardPropertyType::AreaDamage);
    // In new-meta mode the card gives both the amount and the radius, and the configured radius is
    // dropped. In the other mode the radius is the configuration's and the amount is rolled from
    // the character's properties.
    radius = GetNewMetaValue(CardPropertyType::Radius);
  } else {
    auto* character = PlayerCharacter();
    if (auto* properties = character ? character->CharacterProperties() : nullptr)
      amount = properties->GetDamageForDamageType(config.DamageType, config.AreaDamageMultiplier).first;
  }
  if (auto* board = Service<BattleBoard>::Get())
    board->StartAreaDamageRoutine(worldPosition, radius, amount, config.DamageType, instantKill, !NewMetaMode());
}

void Projectile::HandleBomb() {
  if (_projectilesConfig && !_projectilesConfig->OneTimeAreaDamageParticle.empty()) {
    auto& pool = engine::ObjectPool::Instance();
    if (auto* go = pool.Spawn(_projectilesConfig->OneTimeAreaDamageParticle.name, transform().position(),
                              engine::Quaternion::identity)) {
      float duration = 0;
      if (auto* ps = go->GetComponent<engine::ParticleSystem>()) {
        ps->Play();
        duration = ps->main.duration;
      }
      engine::Ref<engine::GameObject> burst(go);
      // The tween changes nothing and acts as a timer: the burst goes back to the pool one second
      // after its own duration, so 1.5 seconds of particles are kept for 2.5. The reference covers
      // the burst being destroyed before then.
      engine::Tween::Float(0, 1, duration + 1.0f, [](float) {}).OnComplete([burst] {
        if (auto* g = burst.Get()) engine::ObjectPool::Instance().Despawn(g);
      });
    }
  }
  Battle::PlaySound("BrickSmash", static_cast<int>(BrickMaterialSFXType::Explosive));
  // The bomb is still in flight and therefore not collectable, so ReturnToPlayer would pass it
  // over without this.
  _canCollect = true;
  ReturnToPlayer();
}

// ---------------------------------------------------------------- gates

engine::Vector3 Projectile::HandleMultiplicationGateCollision(engine::Vector3 rayDirection, MultiplicationGate& gateHit,
                                                              engine::Vector3 direction) {
  MultiplicationGate* gate = &gateHit;
  // A dot product of 0.2 lies about 78 degrees off the gate's forward, so balls from behind or
  // nearly along the gate pass unchanged. Remembering the last gate keeps a ball that is still
  // touching it from being multiplied again.
  if (engine::Dot(direction, gate->transform().forward()) < 0.2f || _lastMultiplicationGateHit.Get() == gate)
    return rayDirection;
  _lastMultiplicationGateHit = gate;
  _timeOfLastMultiplied = engine::Time::time();

  const int amount = gate->_multiplyAmount;
  if (amount >= 1) {
    // The clones are launched before this ball is scaled and moved, so the gate sees it as it was
    // on entry.
    gate->HitMultiplicationGate(*this, rayDirection);
    // The factor builds up from gate to gate: two gates at 1.5 leave the ball 2.25 times its size.
    transform().SetLocalScale(transform().localScale() * gate->_sizeMultiplierOnceCloned);
    const engine::Vector3 launch = gate->GetFirstLaunchDirection(rayDirection);
    transform().SetPosition(transform().position() + launch * 0.15f);
    // A clone that reaches a further gate keeps flying by the sweep; here the physics goes to the
    // player's own ball alone.
    if (gate->_addPhysicsToBallsOnceMultiplied && !_isMultipliedClone) MakeDynamicMultiplicationGate(launch, *gate);
    return launch;
  }
  // The order of the tests matters: DivisionGateCheck advances the gate's count, so it is asked
  // last and for clones alone. At an amount of -3 two clones are removed and the third passes,
  // while the player's own balls pass uncounted. An amount of 0 changes nothing.
  if (amount < 0 && _isMultipliedClone && !gate->DivisionGateCheck()) {
    // The usual outcome of a dividing gate, not a fault.
    engine::Log::Info("Division gate destroy projectile");
    DespawnClonedBall(true);
  }
  return direction;
}

float Projectile::PhysicsLifetime() const {
  auto* root = ConfigFinder::Instance();
  auto* gateConfig = root ? root->MultiplicationGateConfig() : nullptr;
  return gateConfig ? gateConfig->TimeToDespawnAfterAddingPhysics : 5.0f;
}

void Projectile::MakeDynamicMultiplicationGate(engine::Vector3 direction, MultiplicationGate& multiplicationGate) {
  // Takes precedence over _isTraveling in Update, so the sweep stops from the next frame and the
  // body carries the ball until the lifetime is over.
  _physicsAdded = true;
  _timeOfPhysicsAdded = engine::Time::time();
  auto* root = ConfigFinder::Instance();
  auto* gateConfig = root ? root->MultiplicationGateConfig() : nullptr;
  const float drag = gateConfig ? gateConfig->ProjectileDragAfterAddingPhysics : 0.5f;
  const float lift = gateConfig ? gateConfig->AddedYVelocityWhenAddingPhysicsOnMultiplicationGate : 3.0f;
  if (auto* body = _rigidbody.Get()) {
    body->SetIsKinematic(false);
    body->SetDetectCollisions(true);
    body->SetDrag(drag);
    // The launch speed follows the heading, with a separate upward part that makes the ball hop. A
    // force of 30 along forward with a lift of 3 gives (0, 3, 30).
    body->SetVelocity(direction * multiplicationGate._forceOncePhysicsAdded + engine::Vector3::up * lift);
  }
  _canCollect = false;
  EnableCollider(true);
  if (auto* trigger = _triggerCollider.Get()) trigger->SetEnabled(true);
}

void Projectile::InitFromMultiplicationGate(engine::Vector3 dir, MultiplicationGate& multiplicationGate) {
  _isMultipliedClone = true;
  // In play until it leaves: a recall takes it off the board with the other clones.
  if (auto* character = PlayerCharacter())
    if (auto* projectiles = character->CharacterProjectiles()) projectiles->AddSpawnedProjectileInPlay(*this);
  // The clone starts at the gate that made it. Without this it could meet that gate on its first
  // cast and be multiplied again.
  _lastMultiplicationGateHit = &multiplicationGate;
  _timeOfLastMultiplied = engine::Time::time();
  _isOwned = _canCollect = false;
  transform().SetLocalScale(transform().localScale() * multiplicationGate._sizeMultiplierOnceCloned);
  // One start or the other, not both: FireInDirection makes the body kinematic and clears
  // _physicsAdded, which would undo the physics launch.
  if (multiplicationGate._addPhysicsToBallsOnceMultiplied)
    MakeDynamicMultiplicationGate(dir, multiplicationGate);
  else
    FireInDirection(dir, nullptr);
}

// ---------------------------------------------------------------- physics balls

void Projectile::OnCollisionEnter(const engine::Collision& collision) {
  // The contact has already stopped the body: its speed into the other is the contact's.
  const engine::Vector3 approach = -collision.relativeVelocity;
  // Swept balls deal their damage in HandleCollision, so this is left to physics balls. The 0.25
  // threshold keeps a ball that rests against something or barely touches it from dealing damage.
  if (!_physicsAdded || !_rigidbody || approach.Magnitude() <= 0.25f) return;
  if (auto* hittable = collision.gameObject().GetComponent<Hittable>())
    ApplyDamageToDamageable(*hittable, approach.Normalized());
}

// ---------------------------------------------------------------- shield bounces offered to ball kinds

engine::Vector3 Projectile::HandleEnemySheildCollision(engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                                                       engine::Vector3 /*direction*/) {
  // A missing hittable is logged, yet the ball still bounces, since the reflection needs just the
  // surface normal.
  if (!FindHittable(hit))
    engine::Log::Error("Projectile bouncing off enemy shield but there is no EnemyShield component found");
  return BounceRule::ReflectOffHorizontal(rayDirection.Normalized(), hit.normal);
}

engine::Vector3 Projectile::HitPlayerShield(engine::Vector3 bounceDirection) {
  engine::Vector3 result = bounceDirection;
  auto* game = ConfigFinder::Game();
  if (game && game->ShieldAutoAim) {
    auto* character = PlayerCharacter();
    auto* board = Service<BattleBoard>::Get();
    Hittable* target =
        board && character ? board->GetClosestDamageable(character->transform().position(), false, false) : nullptr;
    // With auto-aim on but nothing to aim at, the ball keeps its plain bounce direction and does
    // not get the powered-up look.
    if (target) {
      SuperSaiyan(true);
      const engine::Vector3 from = transform().position();
      const float distance = engine::Distance(target->Position(), from);
      // Dividing by the distance gives a unit vector, and the test avoids a division by zero when
      // the ball is exactly at the target. Dropping the height afterwards can shorten it, but
      // CalculateMovement normalises the heading it receives.
      result = distance > 0 ? (target->Position() - from) / distance : engine::Vector3::zero;
      result.y = 0;
    }
  } else {
    SuperSaiyan(true);
  }
  PlayBounceSounds();
  const int k = ++_timesHitShieldWhilstTravelling;
  const float increase = game ? game->ShieldBounceSpeedPercentageIncreasePerHit : 0.0f;
  // Each hit of a flight adds more than the one before, on top of the speed already gained. With
  // an increase of 0.1 the factors are 1.1, 1.2 and 1.3, so three hits turn a multiplier of 1 into
  // about 1.72.
  _speedMultiplier *= 1.0f + increase * static_cast<float>(k);
  return result;
}

}  // namespace Quenzo
