#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "combat/Damageable.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quenzo {

class BattleBoard;
class Character;
class Hittable;
class SidekickEquipableSkillElementConfig;
class SidekickManager;

enum class SidekickState { Idle = 0, FollowingPlayer = 1, Attacking = 2, WaitingToAttack = 3 };

// A small flying companion granted by a skill: it trails the character while running,
// lines up by the aiming line in a battle and acts on the turn events its manager passes
// on. Kinds override how they follow and what they do; each attack ends by leaving
// `Attacking`, since the character's turn waits on it.
class Sidekick : public Damageable {
 public:
  static constexpr float cShadowDistanceThicknessMultiplier = 0.09f;

  const SidekickEquipableSkillElementConfig* SidekickConfig() const { return _config; }
  Quenzo::SidekickState SidekickState() const { return _sidekickState; }
  void SetSidekickState(Quenzo::SidekickState state) { _sidekickState = state; }
  int NewMetaModeLevel() const { return _newMetaModeLevel; }
  engine::Vector3 TargetOffset() const { return _targetOffset; }
  engine::Vector3 Velocity() const;
  // Sideways only: (dx, 0, dz) over the frame time.
  engine::Vector3 XYVelocity() const;

  // Places it by the player's character (the argument is kept for the kinds' signature).
  virtual void Init(const SidekickEquipableSkillElementConfig& config, Character* character);
  void SetManager(SidekickManager* manager);
  void TeleportToCharacter(const Character& character);

  virtual void FollowPlayer() = 0;
  virtual void BattleComplete() { ReturnToFollowingPlayer(); }
  virtual void ReturnToFollowingPlayer() { _sidekickState = SidekickState::FollowingPlayer; }
  virtual void CharacterEnterAimingMode() {}
  virtual void StartBattleBegin() {}
  virtual void PlayerFiredBalls() {}
  virtual void StartTurnEnd() {}
  virtual void FollowTarget(engine::Vector3 target, float speed, float dampening);
  // A cubic curve lifted by `curveHeight` at both ends, eased out; `movingTarget` (when set)
  // is followed as it moves.
  void MoveToTargetBezier(engine::Vector3 target, float speed, float curveHeight, std::function<void()> onComplete,
                          engine::Transform* movingTarget = nullptr);
  static float GetDamageNewMetaMode(float baseDamage, int level, float perLevel) {
    return (static_cast<float>(level) * perLevel + 1) * baseDamage;
  }
  void CheckIfMovingAboveThreshold(float threshold);
  void RotateToFaceVelocity(float threshold);
  // The evenly spread sideways slot among the manager's sidekicks, nudged apart from any
  // other closer than 0.1.
  void UpdateTargetOffsetBasedOnIndex();

  void FixedUpdate() override;
  void LateUpdate() override;

  // Bodies are primitives; `tint` colours them.
  static void BuildBody(engine::GameObject& go, engine::Color tint, float size);

 protected:
  Character* FollowedCharacter() const;
  BattleBoard* ActiveBoard() const;
  // Where a following sidekick aims: behind the character along the manager's eased
  // directions, at the configured height.
  engine::Vector3 FollowingAim() const;
  // By the active aiming line, or none (then the kind falls back to following).
  bool WaitingAim(engine::Vector3& aim) const;
  void FollowTo(engine::Vector3 aim);
  void LeanAgainstSidewaysMotion();
  // Its damage of the character's damage formula (classic), with the critical flag.
  std::pair<float, bool> ClassicDamage(float multiplier) const;
  // The classic formula, or in the new meta the per-level growth.
  std::pair<float, bool> ProjectileDamage() const;
  // The closest living target of the board from `from`: enemies first, then bricks, or the
  // other way round.
  Hittable* ChooseTarget(engine::Vector3 from, bool enemiesFirst) const;
  // A random world point of the board's playable area, `margin` in from its edges.
  engine::Vector3 RandomPointInBoard(float margin) const;
  // Launches a projectile from here at the target with this sidekick's damage; `onDone`
  // runs once it is over. False (nothing launched) without a target.
  bool LaunchProjectile(Hittable* target, float scaleInSeconds, std::function<void(engine::Vector3)> onDone);
  // After a projectile: back to waiting, or to following once the battle is won.
  void SettleAfterAttack();
  static float Bob(float frequency, float height);

  const SidekickEquipableSkillElementConfig* _config = nullptr;
  Quenzo::SidekickState _sidekickState = SidekickState::Idle;
  int _newMetaModeLevel = 1;
  engine::Vector3 _targetOffset;
  bool _overrideVelocityBasedAnimation = false;
  engine::Vector3 _oldPosition, _newPosition;
  float _timeSpentMovingBelowThreshold = 0;
  bool _rareFeaturesOn = false;
  engine::Ref<engine::GameObject> _blobShadow;
  engine::Ref<SidekickManager> _manager;
  engine::Ref<Character> _character;

 private:
  engine::Routine BezierRoutine(engine::Vector3 target, float speed, float curveHeight,
                                std::function<void()> onComplete, engine::Ref<engine::Transform> movingTarget);
  engine::RoutineHandle _bezier;
};

}  // namespace Quenzo
