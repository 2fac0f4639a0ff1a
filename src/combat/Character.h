#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/Damageable.h"
#include "engine/core/Routine.h"
#include "foundation/OwnedEvent.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Quenzo {

class AbilityConfig;
class EquipmentConfig;
class AimingGuide;
class AimingTrigger;
class BattleBoard;
class CharacterBackPack;
class CharacterMovementDirectional;
class GameConfig;
class GameFlow;
class PlayerConfig;
class CharacterPart;
class CharacterProjectiles;
class CharacterProperties;
class Projectile;
class ShieldAbility;
class SkillConfig;
struct CatalogCharacterConfig;

enum class CharacterMode { None = 0, Running = 1, Aiming = 2, Waiting = 3, Sheilding = 4, Dead = 5 };
enum class CharacterMovementType { None = 0, Walk = 1, Running = 2 };
// For analytics: what hurt the player.
enum class CharacterTakeDamageType { None = 0, Brick = 1, Enemy = 2 };

// The player's and computer-driven characters. Its companions live on the same object (or
// below it) and are found when the engine creates the component: the combat ones by type,
// the others as `CharacterPart`s, which listen to the events below.
class Character : public Damageable {
 public:
  static constexpr const char* cBombAbilityID = "ability-bomb";

  // ---------------------------------------------------------------- events
  // A ball of the character hit something and left along the direction.
  OwnedEvent<Character, Projectile&, engine::Vector3> OnProjectileMadeHit;
  // One more ball of the skill at the level joined the character's balls.
  OwnedEvent<Character, SkillConfig*, int> OnSkillBallAdded;
  // A ball of the character destroyed a damageable.
  OwnedEvent<Character> OnDamageableDestroyed;
  // The character earned one of the ability (the mega bomb gives its bomb back).
  OwnedEvent<Character, const AbilityConfig*> OnAbilityEarned;
  // The volley is back and the battle goes on: the character's side takes its turn.
  OwnedEvent<Character> OnVolleyReturned;
  // The first aim at a board whose battle has not begun: raised just before it begins.
  OwnedEvent<Character> OnBattleBegin;
  // Every entry into aiming mode, after the battle began.
  OwnedEvent<Character> OnEnteredAimingMode;
  // A volley or a hand-held ball is fired.
  OwnedEvent<Character> OnFiredBalls;
  // The board's battle was won.
  OwnedEvent<Character> OnBattleWon;
  // The character was placed anew.
  OwnedEvent<Character> OnPlaced;
  // What it owns or wears changed: its stats follow the worn items.
  OwnedEvent<Character> OnEquipmentChanged;

  // Raise the events above; the character's combat companions call them.
  void ProjectileMadeHit(Projectile& projectile, engine::Vector3 bounceDirection);
  void SkillBallAdded(SkillConfig* skill, int level);
  void DamageableDestroyed();
  // The bomb ability of the ability catalogue, when there is one.
  void EarnBombAbility();
  // One more of the ability (a chest, an angel, a card).
  void EarnAbility(const AbilityConfig* ability);
  void VolleyReturned();
  void EquipmentChanged();
  // Every worn equipment item of its parts, with its level.
  void ForEachWornItem(const std::function<void(const EquipmentConfig&, int)>& visit) const;
  // Dressed as the catalogue character; an entry that is no character changes nothing.
  void EquipOutfit(const CatalogCharacterConfig& item);
  // Worn at once without saving; false when none of its parts wears equipment.
  bool EquipItemWithoutSaving(const EquipmentConfig& item);
  // The parts that hold skills take it as a grant gives it.
  void AddOrConsumeSkill(const std::shared_ptr<SkillConfig>& skill);
  // While on, its body is kinematic: it stays where it is put.
  void PreviewMode(bool on);

  void Awake() override;

  // Initialises the health base, the combat companions and then every part.
  void Init(bool isPlayer, std::string name, float health);
  using Damageable::Init;
  // Its death ends no battle and earns nothing.
  bool CountsForBattle() const override { return false; }

  bool IsPlayer() const { return _isPlayer; }
  // Its rigid body's velocity (zero without one).
  engine::Vector3 Velocity() const;
  const std::string& Name() const { return _name; }
  Quenzo::CharacterBackPack* CharacterBackPack() const { return _characterBackPack.Get(); }
  Quenzo::CharacterProjectiles* CharacterProjectiles() const { return _characterProjectiles.Get(); }
  Quenzo::CharacterProperties* CharacterProperties() const { return _characterProperties.Get(); }
  // The first part of that type, or none (the caller includes the part's header).
  template <class Part>
  Part* GetPart() const {
    for (auto& part : _parts)
      if (auto* p = dynamic_cast<Part*>(part.Get())) return p;
    return nullptr;
  }
  // The shield one of the parts holds up, or none.
  ShieldAbility* Shield() const;
  // Where the backpack sits, or none.
  engine::Transform* BackpackAnchor() const;
  Quenzo::AimingGuide* AimingGuide() const { return _aimingGuide.Get(); }
  // The aiming line of the section being fought, or none.
  Quenzo::AimingTrigger* ActiveAimingTrigger() const { return _activeAimingTrigger.Get(); }
  engine::Transform* HeldProjectileTransform() const { return _heldProjectileTransform.Get(); }
  // Set by the battle flow when a battle begins (and by tests).
  void SetActiveAimingTrigger(Quenzo::AimingTrigger* trigger);
  // Set on the object template.
  void SetHeldProjectileTransform(engine::Transform* held);
  engine::Transform* CharacterSpawnResourceTransform() const { return _characterSpawnResourceTransform.Get(); }

  // ---------------------------------------------------------------- the player's turn
  CharacterMode GetCharacterMode() const { return _characterMode; }
  bool HasFiredBalls() const { return _hasFiredBalls; }
  bool IsFiringBalls() const { return _isFiringBalls; }
  bool WaitingForPlayerTurn() const { return _waitingForPlayerTurn; }
  bool FiringHeldProjectile() const { return _firingHeldProjectile; }
  bool MovingOnLine() const { return _movingOnLine; }
  bool HasShield() const { return _hasShield; }
  bool UsingMagicPowerup() const { return _usingMagicAbility; }
  bool HasMovementOverride() const { return _hasMovementOverride; }
  bool OnGround() const { return _onGround; }
  engine::Vector3 AimDirection() const { return _aimDirection; }
  engine::Vector3 InputDirection() const { return _inputDirection; }
  CharacterMovementType GetCharacterMovementType() const { return _characterMovementType; }
  Quenzo::CharacterMovementDirectional* CharacterMovement() const { return _characterMovement.Get(); }
  // Set on the object template: the collider that is up only while shielding.
  void SetShieldCollider(engine::GameObject* shield);

  // The character reached a section's aim line.
  void HitAimingModeTrigger(Quenzo::AimingTrigger& trigger);
  void EnterAimingMode(engine::Vector3 directionToBricks);
  void EnterRunningMode();
  void EnterWaitMode();
  void EnterSheildMode();
  // Fires the volley (or the hand-held ball) along the aim direction.
  void FireProjectiles();
  // Cuts a running volley short and hands the turn over; nothing while none runs.
  virtual void StopFiringIfDoingFiringRoutine();
  // Stops every turn routine of the character and clears its turn flags.
  virtual void StopCharacterGameFlowLogic();
  void QuestBattleComplete();
  // The time-scale factor while balls are out: 1 to 5.
  float WaitTimeMultiplier(float secondsSinceVolley, int ballsMoving) const;

  // ---------------------------------------------------------------- health
  // Health rounded to a whole number (halves to even), 0 to 999999: what is saved.
  float PlayerHealth() const;
  float MaxHealth() const;
  // A brick reached the player: at most the health left is taken, and the character dies
  // at 0. Nothing for a dead character.
  virtual void AddDamageFromBrick(int damage);
  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  void GiveAmountOfHealthToPlayer(int amount);
  void SetHealthPercentage(float share);
  void Kill() override;
  // Back from death at `share` of the maximum health, aiming at the last battle's line.
  void Revive(float share, bool isSuperRevive);

  // ---------------------------------------------------------------- steering and placement
  void SetMovementDirection(float x, float y);
  void AimTouchMode(float x, float y);
  void Aim(float x, float y);
  void AimInDirection(engine::Vector3 direction);
  // Whether the character stays shielding.
  bool SheildInDirection(float x, float y);
  void FaceDirection(engine::Vector3 direction);
  void MakeCharacterFaceForward();
  void Reset(engine::Vector3 position, engine::Quaternion rotation);
  void SetCharacterMovementOverride(bool isOverride, CharacterMovementType type);
  void SetCharacterMovementType(CharacterMovementType type) { _characterMovementType = type; }
  void SetUsingMagicPowerup(bool on) { _usingMagicAbility = on; }
  // A ball lying on the ground touched the character.
  virtual void HitGroundProjectile(Projectile& projectile);

  void Start() override;
  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;

 protected:
  bool _isPlayer = false;
  std::string _name = "None";
  engine::Ref<Quenzo::CharacterBackPack> _characterBackPack;
  engine::Ref<Quenzo::CharacterProjectiles> _characterProjectiles;
  engine::Ref<Quenzo::CharacterProperties> _characterProperties;
  std::vector<engine::Ref<CharacterPart>> _parts;
  engine::Ref<Quenzo::AimingGuide> _aimingGuide;
  engine::Ref<Quenzo::AimingTrigger> _activeAimingTrigger;
  engine::Ref<engine::Transform> _heldProjectileTransform;
  engine::Ref<engine::Transform> _characterSpawnResourceTransform;
  engine::Ref<engine::GameObject> _shieldCollider;
  engine::Ref<Quenzo::CharacterMovementDirectional> _characterMovement;
  engine::Ref<engine::Rigidbody> _rigidbody;

  bool _hasFiredBalls = false;
  bool _isFiringBalls = false;
  CharacterMode _characterMode = CharacterMode::Running;
  engine::Vector3 _directionToBricks = engine::Vector3::forward;
  bool _onGround = false;
  int _collected = 0;
  bool _waitingForPlayerTurn = false;
  CharacterMovementType _characterMovementType = CharacterMovementType::Running;
  engine::Vector3 _inputDirection = engine::Vector3::forward;
  engine::Vector3 _aimDirection = engine::Vector3::forward;
  bool _hasShield = true;
  bool _movingOnLine = false;
  bool _usingMagicAbility = false;
  bool _firingHeldProjectile = false;
  bool _hasMovementOverride = false;

 private:
  GameFlow* Flow() const;
  const GameConfig* Config() const;
  const PlayerConfig* Player() const;
  BattleBoard* ActiveBoard() const;
  bool GameInProgress() const;
  float ProjectileSpacing() const;
  void MoveToPointOnLine(engine::Vector3 point);

  engine::Routine FireProjectilesInBackpackRoutine(engine::Vector3 aimDirection);
  engine::Routine FireHandHeldProjectileRoutine(engine::Vector3 aimDirection);
  engine::Routine WaitForBallsToReturn();
  engine::Routine MoveCharacterToFirstBallPosition();
  engine::Routine WaitForGameTurnEndRoutine();
  bool PartsDoingTurnRoutine() const;
  void StopTurnRoutines();

  engine::RoutineHandle _fireProjectileInBackpackRoutine;
  engine::RoutineHandle _fireHeldProjectileRoutine;
  engine::RoutineHandle _waitForTurnRoutine;
  engine::RoutineHandle _waitForBallsToReturnRoutine;
  engine::RoutineHandle _moveToFirstBallPositionRoutine;
};

}  // namespace Quenzo
