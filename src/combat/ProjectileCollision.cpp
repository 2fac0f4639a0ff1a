// The ball's contacts: walls, the player's shield, gates, bricks and enemies, and the
// damage it deals.
#include "combat/BattleBoard.h"
#include "combat/BattleServices.h"
#include "combat/BounceRule.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/CustomProjectile.h"
#include "combat/DamageableStates.h"
#include "combat/Hittable.h"
#include "combat/HittableCollider.h"
#include "combat/MultiplicationGate.h"
#include "combat/ProfileScope.h"
#include "combat/Projectile.h"
#include "combat/ShieldAbility.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/MultiplicationGateConfig.h"
#include "config/ProjectileConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {
// Compared with the UniqueID of the ball's skill in HandleCollision, so a hit that asks for the
// bomb sets it off only for a ball carrying this skill.
constexpr const char* cBombSkillID = "projectile-bomb";
}  // namespace

// A collider tagged as an enemy shield answers through its HittableCollider and gives that one's
// owner, with no fallback. Anything else is looked up on the body first and then on the collider,
// so the result is null only when neither has a Hittable.
Hittable* Projectile::FindHittable(const engine::RaycastHit& hit) const {
  ProfileScope sample("Kelva.Projectile.HandleCollision.GetComponent");
  engine::Collider* collider = hit.collider;
  if (collider->CompareTag("EnemyShield")) {
    auto* shieldCollider = collider->GetComponent<HittableCollider>();
    return shieldCollider ? shieldCollider->Owner() : nullptr;
  }
  // The body comes first so that a hit on one of several colliders under a body still finds the
  // Hittable beside that body.
  if (auto* body = hit.rigidbody())
    if (auto* h = body->GetComponent<Hittable>()) return h;
  return collider->GetComponent<Hittable>();
}

// Both sounds share one cooldown. A bounce inside it is silent and does not move the timestamp, so
// rapid bounces cannot keep pushing the next sound back.
void Projectile::PlayBounceSounds() {
  const float now = engine::Time::time();
  if (now - _timeSinceLastBounceSFX <= _bounceSFXCoolDown) return;
  Battle::PlaySound("ProjectileBounce");
  Battle::PlaySound("DamageTypeProjectileHitLayer",
                    _projectilesConfig ? static_cast<int>(_projectilesConfig->DamageType) : 0);
  _timeSinceLastBounceSFX = now;
}

// Returns the direction the ball should fly on in. Each branch either keeps the plain reflection,
// replaces it or returns early, and an early return also skips the bounce count and the Collided
// call at the end.
engine::Vector3 Projectile::HandleCollision(engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                                            engine::Vector3 direction) {
  ProfileScope sample("Kelva.Projectile.HandleCollision");
  const engine::Vector3 reflected = BounceRule::ReflectOffHorizontal(direction, hit.normal);
  // The cap is tested before the contact is dealt with, so a clone that has used up its contacts
  // despawns without hurting what it has just touched.
  if (_isMultipliedClone && _bouncesMadeThisTurn >= cMaxCloneContactsPerTurn) {
    DespawnClonedBall(true);
    return reflected;
  }

  engine::Vector3 result = reflected;
  const int layer = hit.collider->gameObject().layer();
  // Anything outside these three layers is either the player's shield or a plain surface that only
  // reflects the ball. Gates, bricks and enemies have to sit on one of the three to be recognised
  // below.
  if (layer != _brickLayer && layer != _aiLayer && layer != _projectilesOnlyLayer) {
    if (layer == _shieldLayer) {
      auto* character = PlayerCharacter();
      auto* shield = character ? character->Shield() : nullptr;
      // The signed distance tells which side of the shield the ball is on. With no character or
      // shield it is 0, which counts as behind, so the ball keeps its direction.
      const float side = shield ? shield->ShieldPlane().GetDistanceToPoint(transform().position()) : 0.0f;
      if (side > 0) {
        // In front of the shield the reflection stands even when no piece is found; only the
        // damage to the piece is skipped.
        auto* transformHit = hit.transform();
        auto* piece = transformHit ? transformHit->GetComponent<ShieldAbilityPiece>() : nullptr;
        if (piece && character->CharacterProperties())
          piece->AddDamageToPiece(
              character->CharacterProperties()->GetDamageForDamageType(DamageType::Standard, 1).first);
      } else {
        result = direction;
      }
    } else {
      PlayBounceSounds();
      MadeHit(hit.point, false);
    }
  } else if (hit.collider->CompareTag("MultiplicationGate")) {
    return HandleMultiplicationGateCollision(rayDirection, hit, direction);
  } else if (Hittable* hittable = FindHittable(hit); !hittable) {
    // The ball still reflects and the contact still counts, so a wrongly set up object behaves
    // like a wall and leaves a message in the log.
    engine::Log::Error("Detected Damageable but no damageble scripts found '" + hit.collider->gameObject().name() +
                       "'");
    SuperSaiyan(false);
  } else {
    // Some kinds end the contact at once; the ball goes straight on.
    if (_lastDamageableHit.Get() == hittable && hittable->TakeRepeatedContact(*this)) return direction;
    // A caught ball stops travelling before the damage is dealt. This path leaves the last-hit
    // fields and the bounce count as they were.
    if (hittable->CatchBall(*this)) {
      _isTraveling = false;
      ApplyDamageToDamageable(*hittable, direction);
      return direction;
    }

    // Points from the ball's centre to the contact, so it is where the blow lands and not where
    // the ball was flying. It is handed on with the damage.
    const engine::Vector3 hitDirection = (hit.point - transform().position()).Normalized();
    _lastDamageableHit = hittable;
    _timeOfLastDamageableHit = engine::Time::time();
    // Checked before any damage. Something already dead gives no bounce data and takes no hit, and
    // the ball keeps the plain reflection unless the check further down lets it pass.
    if (hittable->Alive()) {
      {
        ProfileScope query("Kelva.Projectile.HandleCollision.GetBoundData");
        // The same _bounceData member serves every contact, so it is cleared first to keep a new
        // ray start or bomb request from an earlier hit out of this one.
        _bounceData.Reset();
        hittable->GetBounceData(_bounceData, *this, hit.point, rayDirection, hit.normal, false);
      }
      result = _bounceData.BounceDirection;
      if (auto* kind = _customProjectile.Get()) hittable->OfferHitToBallKind(*kind, direction);
      // Clones never raise this counter; their contacts show only in _bouncesMadeThisTurn.
      if (hittable->CountsAsHit() && !_isMultipliedClone) ++_hittableHitsThisTurn;
      // Damage comes after GetBounceData, so the bounce is worked out from the target as it stood
      // before this hit could break it.
      ApplyDamageToDamageable(*hittable, hitDirection);
      // Lets the target choose where the next ray begins, for a bounce that does not leave from
      // the contact point.
      if (_bounceData.UseNewRayStart) _rayStart = _bounceData.NewRayStart;
      auto* skill = _projectilesConfig ? _projectilesConfig->SkillConfig() : nullptr;
      if (_bounceData.ExplodeBomb && skill && skill->UniqueID == cBombSkillID) HandleBomb();
      // The kind is told the incoming direction first and then the outgoing one. That outgoing
      // value is still the target's bounce, because the straight-through override comes after it.
      if (auto* kind = _customProjectile.Get()) {
        kind->HitHittable(*hittable, direction);
        kind->BouncedOffHittable(*hittable, result);
      }
      // A ball set not to bounce off hittables keeps its incoming direction, although the damage
      // and the ball kind's callbacks have already run.
      if (_projectilesConfig && !_projectilesConfig->BouncesOfHittables) result = direction;
      if (auto* character = PlayerCharacter()) character->ProjectileMadeHit(*this, result);
      MadeHit(hit.point, true);
    }
    // The ball flies on through what it destroyed, unless the kind keeps reflecting it.
    if (hittable->LetsBallPassWhenBroken() && !hittable->Alive()) result = _direction;
    // Passes false where HitPlayerShield passes true. Walls and the shield branch do not come
    // through here, so they leave that setting alone.
    SuperSaiyan(false);
  }

  // Walls, shield contacts and hittables all count, even a ball passing the shield from behind.
  // The clone cap at the top reads this counter.
  ++_bouncesMadeThisTurn;
  if (auto* kind = _customProjectile.Get()) kind->Collided();
  return result;
}

// ---------------------------------------------------------------- damage

void Projectile::ApplyDamageToDamageable(Hittable& hittable, engine::Vector3 hitDirection) {
  // Works in stages: area damage, then the direct hit, then the lasting state. Each test between
  // them can end the call, so a target may take the first stages and refuse the rest.
  ProfileScope sample("Kelva.Projectile.ApplyDamageToDamageable");
  if (!_projectilesConfig) return;
  const ProjectileConfig& config = *_projectilesConfig;
  // Runs before the target is asked whether it takes ball damage, so a target that refuses the
  // direct hit still sets off the blast.
  if (_isCharged || config.AreaDamageType != AreaDamageType::None) DoAreaDamage(transform().position(), true);
  if (!hittable.TakesBallDamage()) return;

  const auto [damage, critical] = GetHitDamage(&hittable);
  // Adds up what AddDamage returns rather than the damage asked for, so the turn's total follows
  // the target's own answer.
  _damageDeltThisTurn += hittable.AddDamage(damage, config.DamageType, std::nullopt, critical);
  auto* game = ConfigFinder::Game();
  hittable.AddHitDirection(hitDirection, game ? game->ProjectileSpeed() : 0.0f);

  if (!hittable.AcceptsBallStates()) return;
  if (!config.InflictsState) return;
  // A config that inflicts a state but holds no parameters falls back to the default ones instead
  // of reading an empty optional.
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

// The hit that is really dealt, so it may roll a critical; PreviewHitDamage asks for the same
// figure without the roll.
std::pair<float, bool> Projectile::GetHitDamage(Hittable* hittable) const { return HitDamage(hittable, true); }

float Projectile::PreviewHitDamage(const Hittable* hittable) const { return HitDamage(hittable, false).first; }

// In the new meta mode the card's value is used as it is, never critical and without needing a
// character. Otherwise the config's multiplier is applied through the character's properties, and
// with no properties the damage is 0.
std::pair<float, bool> Projectile::HitDamage(const Hittable* hittable, bool rollCritical) const {
  if (!_projectilesConfig) return {0.0f, false};
  const ProjectileConfig& config = *_projectilesConfig;
  // A null hittable is allowed and simply gets the ordinary damage, as does any target when the
  // config has no special enemy damage.
  const bool specialEnemy = config.DoesSpecialEnemyDamage && hittable && hittable->TakesSpecialEnemyDamage();
  if (NewMetaMode())
    return {GetNewMetaValue(specialEnemy ? CardPropertyType::SpecialEnemyDamage : CardPropertyType::HitDamage), false};
  const float multiplier = specialEnemy ? config.EnemyDamageMultiplier : config.DamageMultiplier;
  auto* character = PlayerCharacter();
  auto* properties = character ? character->CharacterProperties() : nullptr;
  if (!properties) return {0.0f, false};
  if (!rollCritical) return {properties->BaseDamage(multiplier), false};
  return properties->GetDamageForDamageType(config.DamageType, multiplier);
}

// Takes amount and radius from the card in the new meta mode, otherwise from the config and the
// character. Without character properties the amount stays 0, yet the routine still starts on the
// board.
void Projectile::DoAreaDamage(engine::Vector3 worldPosition, bool instantKill) {
  if (!_projectilesConfig) return;
  const ProjectileConfig& config = *_projectilesConfig;
  float amount = 0;
  float radius = config.AreaDamageRadius;
  if (NewMetaMode()) {
    amount = GetNewMetaValue(CardPropertyType::AreaDamage);
    radius = GetNewMetaValue(CardPropertyType::Radius);
  } else {
    auto* character = PlayerCharacter();
    if (auto* properties = character ? character->CharacterProperties() : nullptr)
      amount = properties->GetDamageForDamageType(config.DamageType, config.AreaDamageMultiplier).first;
  }
  if (auto* board = Service<BattleBoard>::Get())
    board->StartAreaDamageRoutine(worldPosition, radius, amount, config.DamageType, instantKill, !NewMetaMode());
}

// The particle burst is optional, but the sound and the return to the player happen either way.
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
      // The tween animates nothing and serves as a timer. A 2 second effect goes back to the pool
      // after 3 seconds, and an object without a particle system after 1.
      engine::Tween::Float(0, 1, duration + 1.0f, [](float) {}).OnComplete([burst] {
        // Read through the Ref when the timer ends, because the burst may be gone by then and must
        // not be despawned through a stale pointer.
        if (auto* g = burst.Get()) engine::ObjectPool::Instance().Despawn(g);
      });
    }
  }
  Battle::PlaySound("BrickSmash", static_cast<int>(BrickMaterialSFXType::Explosive));
  _canCollect = true;
  ReturnToPlayer();
}

// ---------------------------------------------------------------- gates

engine::Vector3 Projectile::HandleMultiplicationGateCollision(engine::Vector3 rayDirection,
                                                              const engine::RaycastHit& hit,
                                                              engine::Vector3 direction) {
  auto* gate = hit.collider->GetComponent<MultiplicationGate>();
  if (!gate) return rayDirection;
  // With unit vectors 0.2 is about 78 degrees from the gate's forward, so balls skimming along it
  // or coming from behind pass unchanged. The gate remembered as last hit is ignored too, which
  // stops one crossing from multiplying twice.
  if (engine::Dot(direction, gate->transform().forward()) < 0.2f || _lastMultiplicationGateHit.Get() == gate)
    return rayDirection;
  _lastMultiplicationGateHit = gate;
  _timeOfLastMultiplied = engine::Time::time();

  const int amount = gate->_multiplyAmount;
  // 1 or more multiplies, below 0 divides, and 0 changes nothing except which gate is remembered.
  if (amount >= 1) {
    // The gate sees the ball before it is rescaled and moved, so anything it reads from the ball
    // is still as it was on arrival.
    gate->HitMultiplicationGate(*this);
    transform().SetLocalScale(transform().localScale() * gate->_sizeMultiplierOnceCloned);
    const engine::Vector3 launch = gate->GetFirstLaunchDirection(rayDirection);
    transform().SetPosition(transform().position() + launch * 0.15f);
    // Only a ball that is not a clone gets physics here; clones get it in
    // InitFromMultiplicationGate.
    if (gate->_addPhysicsToBallsOnceMultiplied && !_isMultipliedClone) MakeDynamicMultiplicationGate(launch, *gate);
    return launch;
  }
  // Only clones can be removed by a division gate. The check is not even asked for other balls,
  // which fly on in their direction.
  if (amount < 0 && _isMultipliedClone && !gate->DivisionGateCheck()) {
    engine::Log::Error("Division gate destroy projectile");
    DespawnClonedBall(true);
  }
  return direction;
}

// Hands the ball over to the physics body. From then on _physicsAdded lets OnCollisionEnter deal
// its damage.
void Projectile::MakeDynamicMultiplicationGate(engine::Vector3 direction, MultiplicationGate& multiplicationGate) {
  _physicsAdded = true;
  auto* root = ConfigFinder::Instance();
  auto* gateConfig = root ? root->MultiplicationGateConfig() : nullptr;
  const float drag = gateConfig ? gateConfig->ProjectileDragAfterAddingPhysics : 0.5f;
  const float lift = gateConfig ? gateConfig->AddedYVelocityWhenAddingPhysicsOnMultiplicationGate : 3.0f;
  if (auto* body = _rigidbody.Get()) {
    body->SetIsKinematic(false);
    body->SetDetectCollisions(true);
    body->SetDrag(drag);
    // With a launch along z, a force of 5 and a lift of 3, the ball starts at (0, 3, 5), so it
    // hops up as it leaves.
    body->SetVelocity(direction * multiplicationGate._forceOncePhysicsAdded + engine::Vector3::up * lift);
  }
  _canCollect = false;
  EnableCollider(true);
  if (auto* trigger = _triggerCollider.Get()) trigger->SetEnabled(true);
  if (_isMultipliedClone) DespawnClonedBall(true);
}

void Projectile::InitFromMultiplicationGate(engine::Vector3 dir, MultiplicationGate& multiplicationGate) {
  _isMultipliedClone = true;
  // Set before the clone moves, so that its own contact with the gate that made it is ignored.
  _lastMultiplicationGateHit = &multiplicationGate;
  _timeOfLastMultiplied = engine::Time::time();
  _isOwned = _canCollect = false;
  transform().SetLocalScale(transform().localScale() * multiplicationGate._sizeMultiplierOnceCloned);
  if (multiplicationGate._addPhysicsToBallsOnceMultiplied)
    MakeDynamicMultiplicationGate(dir, multiplicationGate);
  else
    FireInDirection(dir, nullptr);
}

// ---------------------------------------------------------------- physics balls

void Projectile::OnCollisionEnter(const engine::Collision& collision) {
  // The contact has already stopped the body: its speed into the other is the contact's.
  const engine::Vector3 approach = -collision.relativeVelocity;
  // Only balls handed to physics deal damage here, since the others do it in HandleCollision.
  // Contacts at 0.25 or slower are dropped, so a ball lying against something does not hurt it.
  if (!_physicsAdded || !_rigidbody || approach.Magnitude() <= 0.25f) return;
  if (auto* hittable = collision.gameObject().GetComponent<Hittable>())
    ApplyDamageToDamageable(*hittable, approach.Normalized());
}

// ---------------------------------------------------------------- shield bounces offered to ball kinds

engine::Vector3 Projectile::HandleEnemySheildCollision(engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                                                       engine::Vector3 /*direction*/) {
  // The lookup serves only the error message; the ball is reflected whether or not an owner is
  // found.
  if (!FindHittable(hit))
    engine::Log::Error("Projectile bouncing off enemy shield but there is no EnemyShield component found");
  return BounceRule::ReflectOffHorizontal(rayDirection.Normalized(), hit.normal);
}

engine::Vector3 Projectile::HitPlayerShield(engine::Vector3 bounceDirection) {
  engine::Vector3 result = bounceDirection;
  auto* game = ConfigFinder::Game();
  // With auto aim the bounce is turned towards the closest target, and SuperSaiyan is switched on
  // only if there is one. Without auto aim it is switched on at every shield hit and the given
  // direction is kept.
  if (game && game->ShieldAutoAim) {
    auto* character = PlayerCharacter();
    auto* board = Service<BattleBoard>::Get();
    Hittable* target =
        board && character ? board->GetClosestDamageable(character->transform().position(), false, false) : nullptr;
    if (target) {
      SuperSaiyan(true);
      const engine::Vector3 from = transform().position();
      const float distance = engine::Distance(target->Position(), from);
      // A target at the ball's own position would mean dividing by zero, so the zero vector is
      // used. Clearing y afterwards keeps the flight level.
      result = distance > 0 ? (target->Position() - from) / distance : engine::Vector3::zero;
      result.y = 0;
    }
  } else {
    SuperSaiyan(true);
  }
  PlayBounceSounds();
  const int k = ++_timesHitShieldWhilstTravelling;
  const float increase = game ? game->ShieldBounceSpeedPercentageIncreasePerHit : 0.0f;
  // The increases grow and compound. With 0.1 per hit the multiplier goes from 1 to 1.1, then 1.1
  // * 1.2 = 1.32, then 1.32 * 1.3 = 1.716.
  _speedMultiplier *= 1.0f + increase * static_cast<float>(k);
  return result;
}

}  // namespace Quenzo
