#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/Hittable.h"
#include "engine/core/Routine.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/LevelSectionData.h"

namespace engine {
class AnimationState;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace platform {
class BehaviourGraph;
class PathFollower;
}  // namespace platform

namespace Quenzo {

class Brick;
class Character;
class EnemyAttack;
class EnemyConfig;
class EnemyShield;
class HealthBarUI;
class ResourceConfig;

// The board enemy: health, damage, stun and death from its kind's configuration and its
// record; what it does on its turn is its behaviour graph's, which hears the game's named
// events through the entry points below.
class Enemy : public BoardEnemy {
 public:
  // May be none on a template.
  std::shared_ptr<EnemyConfig> _enemyConfig;
  int _enemyLevel = 1;
  float _size = 1;
  bool _isStunned = false;
  bool _isStationary = false;
  // A point above the head; the stun waits without one.
  engine::Ref<engine::Transform> _stunPositionTransform;
  bool _landingFromRolling = false;
  bool _isReady = false;
  // Fights for the player: takes no damage and no status effect from the player's balls.
  bool _isFriend = false;
  // Asleep: its agent stays stopped until it wakes.
  bool _isSleeping = false;
  bool _dropsResource = false;
  int _resourceCountToDrop = 0;
  std::shared_ptr<ResourceConfig> _dropResourceConfig;
  engine::Ref<EnemyAttack> _mainAttack;
  engine::Ref<platform::BehaviourGraph> _behaviourGraph;
  Quenzo::EnemyData _enemyData;
  // For an ally: the character it serves, and the skill level that summoned it (the
  // configuration outlives every enemy).
  engine::Ref<Quenzo::Character> _friendCharacter;
  const Quenzo::FriendEquipableSkillElementConfig* _friendEquipableSkillConfig = nullptr;

  const Quenzo::EnemyData& EnemyData() const { return _enemyData; }
  const Quenzo::EnemyData& RecordOnBoard() const override { return _enemyData; }
  const EnemyConfig* Config() const override { return _enemyConfig.get(); }
  bool LandingFromRolling() const override { return _landingFromRolling; }
  bool IsFriend() const override { return _isFriend; }
  bool IsReady() const override { return _isReady; }
  bool Initialized() const override { return _enemyInitialized; }
  bool IsStunned() const override { return _isStunned; }
  bool IsStationary() const { return _isStationary; }
  int EnemyLevel() const { return _enemyLevel; }
  EnemyAttack* MainAttack() const { return _mainAttack.Get(); }
  platform::BehaviourGraph* BehaviourGraph() const { return _behaviourGraph.Get(); }
  void SendGraphEvent(const char* event) override;
  Quenzo::Character* FriendCharacter() const { return _friendCharacter.Get(); }
  const Quenzo::FriendEquipableSkillElementConfig* FriendEquipableSkillElementConfig() const override {
    return _friendEquipableSkillConfig;
  }
  // The section it fights on, or none.
  LevelSection* Section() const;
  engine::Vector3 FlatFacingDirection() const;

  // Once: level, size, record, health for its level, attack and behaviour graph; every
  // call: the hittable's board flags.
  using Hittable::Init;
  virtual void Init(const Quenzo::EnemyData& data, LevelSection* section);
  // In play there are no movement tools to place it later: set up and placed at once.
  void InitOnBoard(const Quenzo::EnemyData& data, LevelSection& section) override;
  // At the record's cell, feet on the level's floor; beyond the far edge it waits outside.
  void PositionEnemyAtStartPosition(const Quenzo::EnemyData& data, LevelSection& section) override;
  // Set up from its own state as the player's ally, on no section, beside the character;
  // it joins a battle the character is already aiming at.
  void InitAsFriend(const EquipableSkillElementConfig& config) override;
  void TeleportToCharacter(Quenzo::Character& character) override;
  // Its body stops where it is.
  void KillVelocity();

  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  void Kill() override;
  void Removed() override;
  // A killed enemy's body leaves the board: at once here, as an animation in a body that has
  // one; `completion` after that, if given.
  virtual void LeaveBoardAfterDeath(const std::function<void()>& completion);
  // Every surviving hit restarts the full stun.
  void Stun() override;
  // Ends the stun now (at turn start, at death), its routine with it.
  void FinishStun();

  // ---- the game's events, each sent to the behaviour graph
  void BattleBegin() override;
  void BattleComplete() override;
  void GraphFriendTurnBegin() override;
  void ResetFSM() override;
  void EnemyTurnStart() override;
  void EnemyLateTurn() override;
  void PlayerEnteredAimMode() override;
  void PlayerFiredBalls() override;
  void RefreshPathFindingFSM() override;
  void SetAsMarkedForKill(int bounceCount, engine::Vector3 markedDirection) override;
  void UnmarkedForKill() override;
  void Update() override;
  // The grid bounds follow the body: one cell, where its feet stand.
  void RefreshBounds();

  // Carried along by a rolling brick onto the top of its box after the roll.
  void MoveEnemyToRolledPosition(int rollCount, Brick& brick) override;
  // Slapped to the cell when no brick will fill it next turn, else squashed.
  void AttemptToMoveIntoPositionFromRoll(engine::Vector3Int cell) override;
  bool CheckIfPositionIsClearInFutureBounds(engine::Vector3Int cell) const;
  void SlapToPosition(engine::Vector3 target);
  // Drops one level when above the ground.
  void DecreaseYLevel() override;
  void Squash() override;
  // Joins the section's enemies waiting beyond the far edge.
  void SetOutsideLevelSection() override;
  void SpawnIntoLevelSection(SpawnMode spawnMode, engine::Vector3Int cell, bool hasSpawnEffect) override;
  // The enemy's or the boss's experience; none without a configuration.
  int ExperienceWorth(const PlayerConfig& player) const override;
  // The walkable grid under it changes once it has taken others on.
  void StartedCarrying() override;
  void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                     engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) override;
  void OfferHitToBallKind(CustomProjectile& kind, engine::Vector3 direction) override;
  bool TakesSpecialEnemyDamage() const override { return true; }

  // Turning, at most the kind's turning speed a frame.
  void TurnToFaceDirection(engine::Vector3 direction);
  bool IsFacingDirection(engine::Vector3 direction) const;
  // Seen from above, the direction lies to the right of the way it faces.
  bool IsDirectionToLeftOfOurDirection(engine::Vector3 direction) const;
  // Starts a turn by `angle` degrees about the vertical over `duration` seconds and ends a
  // frame later, the turn going on.
  engine::Routine TurnByAngle(float angle, float duration);
  // Its path-following agent, or none.
  platform::PathFollower* AI() const;
  bool HasMovementTools() const override;
  // Its tools are bound to the section's graph; on a section without one there is nothing
  // to wait for.
  bool MovementToolsInitialized() const override;
  void CanMove(bool canMove) override;
  // Holds the agent where it is (it keeps its path).
  void StopAgent();
  void ReleaseAgent();
  bool IsSleeping() const { return _isSleeping; }

 protected:
  void SendEvent(const std::string& name);
  // Health for a hurt character (nothing in the new meta mode).
  void DropResource();
  // Starts the kind's behaviour graph under the enemy; without one it lives without behaviour.
  void SetupFSM();
  // Kills an enemy that fell through the board.
  void BelowSectionCheck();
  // The record of the enemy as it stands, as a level snapshot would keep it.
  Quenzo::EnemyData RecordFromSelf() const;

 private:
  engine::Routine StunRoutine();
  // The stars over the head while stunned, from the pool; none without a stun point.
  void ShowStunStars();
  void EndStun();
  engine::Ref<engine::ParticleSystem> _stunnedParticle;
  engine::RoutineHandle _stunnedCoroutine;
  bool _ballsFiredThisAim = false;
  bool _enemyInitialized = false;
};

// An enemy with an animated model.
// A friendly one takes nothing from the player's balls.
class EnemyAnimated : public Enemy {
 public:
  // Held up in front of it, or none; its health is 0.3 of the quest's boss health.
  engine::Ref<EnemyShield> _enemyShield;
  engine::Ref<engine::GameObject> _model;
  Hittable* Shield() const override;
  bool IsShieldAlive() const;
  engine::GameObject* SpawnModel() const override { return _model.Get(); }
  bool Snores() const override { return true; }
  bool TakesBallDamage() const override { return !_isFriend; }

  void Init(const Quenzo::EnemyData& data, LevelSection* section) override;
  // Its health bar goes back to the pool.
  void OnDisable() override;
  // An ally wears its kind's ally look.
  void InitAsFriend(const EquipableSkillElementConfig& config) override;
  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  void Kill() override;
  void SetOutsideLevelSection() override;
  void SpawnIntoLevelSection(SpawnMode spawnMode, engine::Vector3Int cell, bool hasSpawnEffect) override;
  // Shrinks the body away, then the enemy is removed; `completion` after that, if given.
  // However often it is asked and whatever its body, the enemy is removed once and every
  // completion runs once.
  void FadeAwayBody(std::function<void()> completion);
  void FadeAwayBody() override { FadeAwayBody(std::function<void()>{}); }
  void LeaveBoardAfterDeath(const std::function<void()>& completion) override { FadeAwayBody(completion); }

  // ---- clips, by the names of EnemyAnimationClips.h; a kind without one skips it
  bool HasClip(std::string_view clip) const;
  // Cross-faded in over `fade` seconds at fixed speed (0: at once); none without the clip.
  engine::AnimationState* PlayClip(std::string_view clip, float fade, int layer = 0);

  // ---- sleep, health bar, ragdoll
  void PutToSleep();
  engine::Routine WakeUpEnemyRoutine();
  void ShowHealthBar(bool show);
  // Asks the screen's bars for one when it has none and should (alive, of a kind with a bar).
  void TakeHealthBar();
  // Limp (the bodies fall, the clips and the figure's sway stop) or stiff again, standing
  // as built.
  void EnableRagdoll(bool enabled);
  bool RagdollEnabled() const { return _ragdollEnabled; }
  // The ragdoll: the bodies under the pelvis on the "CharacterRagdoll" layer.
  void FindRagdollRigidBodies();
  // After a death: at least 0.5 s, then until the body lies still, then it is frozen.
  engine::Routine FreezeRigidbodyOnceSettledRoutine();
  // True from a death until its body lies frozen.
  bool BodySettling() const { return _settleRoutine.IsRunning(); }
  // Shown over the enemy, or none (a kind without a bar, or no bars on the screen).
  engine::Ref<HealthBarUI> _healthBarUI;
  // The root of the ragdoll, or none for a kind without one.
  engine::Ref<engine::Rigidbody> _pelvisRigidbody;
  // The bodies that go limp with the ragdoll; empty for a kind without one.
  std::vector<engine::Ref<engine::Rigidbody>> _ragdollRigidbodies;

 private:
  struct RagdollPose {
    engine::Ref<engine::Rigidbody> body;
    engine::Vector3 localPosition;
    engine::Quaternion localRotation;
  };
  // A body that never lies still is frozen and faded after this long from its death.
  static constexpr float cLongestSettleSeconds = 2.5f;
  void InitShield(LevelSection* section);
  engine::Routine FadeAwayRoutine();
  void DissolveAway();
  void FinishFadeAway();
  engine::Vector3 _initialModelScale = engine::Vector3::one;
  std::vector<std::function<void()>> _fadeCompletions;
  // Where each ragdoll body stood when it was found, to stand it up again.
  std::vector<RagdollPose> _ragdollPoses;
  engine::RoutineHandle _settleRoutine;
  bool _fading = false;
  bool _fadedAway = false;
  bool _ragdollEnabled = false;
};

}  // namespace Quenzo
