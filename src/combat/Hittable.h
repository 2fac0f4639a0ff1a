#pragma once
#include <string>
#include <vector>

#include "combat/BounceData.h"
#include "combat/Damageable.h"
#include "engine/core/Routine.h"

namespace engine {
class Collider;
class MeshCollider;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

namespace Quenzo {

class HitPointUI;
class LevelSection;
class Projectile;

// How the section brings a newcomer onto the board.
enum class SpawnMode { DropIn = 0, FromGround = 1 };

// The base of everything on a battle board that a ball can hit and break: bricks, enemies
// and their shields, and free-standing hittables. It knows its section and cell, whether
// it waits beyond the board, what it carries, and how it answers a ball's contact.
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
  Quenzo::LevelSection* LevelSection() const { return _levelSection.Get(); }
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
  // Fills `record` in place. A ball that would bring this below 0 health passes through.
  virtual void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                             engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger);
  virtual void SetAsMarkedForKill(int bounceCount, engine::Vector3 markedDirection);
  virtual void UnmarkedForKill() { _isMarkedForKill = false; }
  virtual void SetCarriedState(bool carried) { _isBeingCarried = carried; }
  virtual void Drop(Quenzo::LevelSection& section, engine::Vector3Int cell);

  // Resets the board flags (not `_isSummoned`) and the status states for a new life in
  // `section`; health is the subclass's to set.
  void Init(Quenzo::LevelSection* section);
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
  engine::Ref<Quenzo::LevelSection> _levelSection;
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
  engine::Vector3Int PickLandingCell(Quenzo::LevelSection& section);
};

}  // namespace Quenzo
