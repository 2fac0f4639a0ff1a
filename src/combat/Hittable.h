#pragma once
#include <optional>
#include <string>
#include <vector>

#include "combat/BounceData.h"
#include "combat/Damageable.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
class GameObject;
class MeshCollider;
class ParticleSystem;
class Renderer;
class Transform;
struct RaycastHit;
}  // namespace engine

namespace Quenzo {

class BattleBoard;
class CustomProjectile;
class HitPointUI;
class Projectile;

// Where the hand-held mega bomb goes from a hittable it met: off where it is, or on along
// `Direction` (zero sends it on along world forward), from `RayStart` when one is given.
struct MegaBombCourse {
  bool Explode = true;
  engine::Vector3 Direction;
  std::optional<engine::Vector3> RayStart;
};

// How the section brings a newcomer onto the board.
enum class SpawnMode { DropIn = 0, FromGround = 1 };

// The base of everything on a battle board that a ball can hit and break: bricks, enemies
// and their shields, and free-standing hittables. It knows its board and cell, whether
// it waits beyond the board, what it carries, and how it answers a ball's contact.
//
// The contact protocol. `Projectile::HandleCollision` runs every contact with a
// hittable and asks it, through the hooks below, how it answers; a kind that answers
// differently overrides them in its own file pair and combat never tests its type:
//   1. `TakeRepeatedContact` when the ball's last hit was this very one: true ends the
//      contact there and the ball goes straight on.
//   2. `CatchBall`: true means this took the ball; it stops travelling, still deals its
//      damage, and goes straight on.
//   3. While alive: `GetBounceData` (reflect or pass), `OfferHitToBallKind`,
//      `CountsAsHit` (the turn's hit count), then the damage (`TakesBallDamage`,
//      `TakesSpecialEnemyDamage`, `AcceptsBallStates`).
//   4. `LetsBallPassWhenBroken`: once dead, the ball flies on along its old direction.
// The hand-held mega bomb skips all of that and asks `SteerMegaBomb` alone.
// Board life has hooks too: `SetOutsideLevelSection` (joining the board's waiting line),
// `FallTo` and `LandOnBoard` (what a fall does), `StartedCarrying`, and the experience a
// death is worth (`Damageable::ExperienceWorth`).
class Hittable : public Damageable {
 public:
  engine::ParticleSystem* EnteredSectionVFX() const { return _enteredSectionVFX.Get(); }
  const std::string& Name() const { return _name; }
  bool IsFallingY() const { return _isFallingY; }
  bool IsNeededForComplete() const { return _isNeededForComplete; }
  const std::vector<engine::Ref<HitPointUI>>& HitPointsUI() const { return _hitPointsUI; }
  bool Initialized() const { return _initialized; }
  bool IsMarkedForKill() const { return _isMarkedForKill; }
  int FrameOfLastMarkedForKill() const { return _frameOfLastMarkedForKill; }
  engine::Vector3 MarkedDirection() const { return _markedDirection; }
  bool IsBeingCarried() const { return _isBeingCarried; }
  bool IsBeingDropped() const { return _isBeingDropped; }
  bool IsDoingSpecialRoutine() const { return _isDoingSpecialRoutine; }
  bool IsOutsideSection() const { return _isOutsideSection; }
  bool IsBeingSpawned() const { return _isBeingSpawned; }
  bool IsSummoned() const { return _isSummoned; }
  // The board this stands on, or none.
  BattleBoard* Board() const { return _board.Get(); }
  const std::vector<engine::Ref<Hittable>>& CarriedDamageables() const { return _carriedDamageables; }
  engine::Vector3 Position() const;
  // Each local axis rounded half to even.
  engine::Vector3Int GridPosition() const;
  // World rotation as Euler degrees, each in [0, 360).
  engine::Vector3 Rotation() const;
  float TimeSinceMarkedForKill() const;
  engine::Collider* Collider() const;
  engine::Transform* HighestPoint() const;
  bool CarryingDamageables() const { return !_carriedDamageables.empty(); }

  void Kill() override;
  virtual void SetOutsideLevelSection();
  virtual void SpawnIntoLevelSection(SpawnMode spawnMode, engine::Vector3Int cell, bool hasSpawnEffect);
  virtual void SetBeingSpawnedState(bool beingSpawned);
  virtual void AddHitDirection(engine::Vector3 hitDirection, float force) {
    (void)hitDirection;
    (void)force;
  }
  virtual void DecreaseYLevel();
  // Fills `record` in place. A ball whose hit (before the critical roll) would bring this
  // below 0 health passes through.
  virtual void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                             engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger);
  virtual void SetAsMarkedForKill(int bounceCount, engine::Vector3 markedDirection);
  virtual void UnmarkedForKill() { _isMarkedForKill = false; }
  virtual void SetCarriedState(bool carried) { _isBeingCarried = carried; }
  // Put down by its carrier at the board cell: goes under the board's dropped parent,
  // takes its old layer back, falls (`FallTo`), and puts down what it carries in turn
  // (`LandOnBoard`).
  virtual void Drop(BattleBoard& board, engine::Vector3Int cell);
  // What a drop does to this kind (bricks fly to the landing cell); nothing by default.
  virtual void FallTo(engine::Vector3Int cell) { (void)cell; }
  // Put down by its carrier at the board cell (stacked carried ones one above the other).
  virtual void LandOnBoard(engine::Vector3Int cell) { (void)cell; }
  // Has just taken `_carriedDamageables` onto itself.
  virtual void StartedCarrying() {}

  // ---------------------------------------------------------------- what the board asks of it
  // The board's cells it stands in (section-local boxes).
  virtual std::vector<engine::BoundsInt> Footprint() const { return {DamageableBounds()}; }
  // Its point nearest `centre` that area damage measures from; the board stands at
  // `boardWorldCell`.
  virtual engine::Vector3 NearestPointTo(engine::Vector3 centre, engine::Vector3Int boardWorldCell) const {
    (void)centre;
    (void)boardWorldCell;
    return Position();
  }
  // The cells (across, and back from its entry cell) that must be free before it drops in
  // from the waiting rows; none when it squeezes in regardless.
  virtual std::optional<engine::Vector3Int> RoomToEnter() const { return std::nullopt; }
  // How many levels it adds to the height of its column.
  virtual int StackHeight() const { return 0; }
  // The shield that area damage reaching it hurts too, or none.
  virtual Hittable* Shield() const { return nullptr; }
  // The model a spawn effect reveals (hidden until then), or none when it shows itself as
  // it enters.
  virtual engine::GameObject* SpawnModel() const { return nullptr; }
  // Has a voice that snores while its section sleeps.
  virtual bool Snores() const { return false; }
  // A collider standing for its cells that pathfinding scans instead of its own collider;
  // it is switched on only while it is scanned.
  virtual bool OverrideBoundsCollider() const { return false; }
  virtual engine::Collider* BoundsCollider() const { return nullptr; }
  virtual void SetOverridenBoundsColliderActiveState(bool active) { (void)active; }

  // ---------------------------------------------------------------- the contact protocol
  // The ball's last hit was this one. True when this ends the contact at once.
  virtual bool TakeRepeatedContact(Projectile& ball) {
    (void)ball;
    return false;
  }
  // True when this takes hold of the ball.
  virtual bool CatchBall(Projectile& ball) {
    (void)ball;
    return false;
  }
  // Lets the ball's kind hear of the hit in the form that suits this (enemies say so).
  virtual void OfferHitToBallKind(CustomProjectile& kind, engine::Vector3 direction) {
    (void)kind;
    (void)direction;
  }
  // A brick of the board (what some ball kinds count), rather than an enemy or a shield.
  virtual bool IsBoardBrick() const { return false; }
  // Counts towards the ball's hits of the turn.
  virtual bool CountsAsHit() const { return true; }
  // Takes the ball's damage and status states (area damage is dealt regardless).
  virtual bool TakesBallDamage() const { return true; }
  // Takes the ball's special-enemy damage when the ball deals it.
  virtual bool TakesSpecialEnemyDamage() const { return false; }
  // Enemies can be stunned (a sidekick harasses them); the rest cannot.
  virtual bool IsStunned() const { return false; }
  virtual void Stun() {}
  // Takes the status state a ball inflicts.
  virtual bool AcceptsBallStates() const { return true; }
  // Once broken the ball flies straight through; false keeps reflecting it.
  virtual bool LetsBallPassWhenBroken() const { return true; }
  // The hand-held mega bomb met this, alive or broken. It deals no damage and counts
  // nothing: what it does is this answer, by default to go off here.
  virtual MegaBombCourse SteerMegaBomb(Projectile& bomb, engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                                       engine::Vector3 direction) {
    (void)bomb;
    (void)rayDirection;
    (void)hit;
    (void)direction;
    return {};
  }

  // Resets the board flags (not `_isSummoned`) and the status states for a new life on
  // `board`; health is the subclass's to set.
  void Init(BattleBoard* board);
  using Damageable::Init;
  void SetIsDoingSpecialRoutine(bool doing) { _isDoingSpecialRoutine = doing; }
  void AddHitPointUI(HitPointUI* hitPoint);
  void RemoveHitPointUI(HitPointUI* hitPoint);
  void ChangeColour(engine::Renderer* renderer, engine::Color colour, float fadeDuration);
  void AddAreaDamage(AreaDamageType type, float repeatDelay, int repetitions, float damageAmount,
                     const std::string& particleTemplate, DamageType damageType);
  void TakeOwnershipAndCarryDamagables(const std::vector<Hittable*>& damageables);
  void DropCarriedDamagables();

 protected:
  engine::Ref<engine::ParticleSystem> _enteredSectionVFX;
  engine::Ref<engine::Transform> _highestPoint;
  std::string _name = "NoName";
  bool _isFallingY = false;
  bool _isNeededForComplete = true;
  std::vector<engine::Ref<HitPointUI>> _hitPointsUI;
  bool _initialized = false;
  bool _isMarkedForKill = false;
  float _timeOfLastMarkedForKill = 0;
  int _frameOfLastMarkedForKill = 0;
  engine::Vector3 _markedDirection;
  bool _isBeingCarried = false;
  bool _isBeingDropped = false;
  bool _isDoingSpecialRoutine = false;
  bool _isOutsideSection = false;
  bool _isBeingSpawned = false;
  bool _isSummoned = false;
  engine::Ref<BattleBoard> _board;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::MeshCollider> _meshCollider;
  std::vector<engine::Ref<Hittable>> _carriedDamageables;
  int _initialLayerMask = 0;
  engine::RoutineHandle _repeatedDamageRoutine;
  engine::Ref<engine::ParticleSystem> _currentDamageOverTimeParticleSystem;

 private:
  engine::Routine RepeatedDamageRoutine(float repeatDelay, int repetitions, float damageAmount,
                                        std::string particleTemplate, DamageType damageType);
  void ReturnDamageOverTimeParticles();
  engine::Vector3Int PickLandingCell(BattleBoard& board);
};

}  // namespace Quenzo
