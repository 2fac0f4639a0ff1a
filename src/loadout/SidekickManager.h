#pragma once
#include <vector>

#include "combat/CharacterPart.h"
#include "engine/core/Math.h"

namespace Quenzo {

class SidekickEquipableSkillElementConfig;
class SkillConfig;
class Sidekick;

// The character's sidekicks: it passes the character's turn events to each, tells the
// character's turn whether an end-of-turn attack still runs, swaps a skill's sidekicks on
// an upgrade, and keeps the one eased direction behind the character that all follow.
class SidekickManager : public CharacterPart {
 public:
  static constexpr float cRotateSpeed = 2.5f;

  void InitPart(Quenzo::Character& character) override;
  bool DoingTurnRoutine() override { return SidekicksDoingEndOfTurnAttack(); }

  const std::vector<engine::Ref<Sidekick>>& ActiveSidekicks() const { return _activeSidekicks; }
  void AddActiveSidekick(Sidekick& sidekick);
  // Replaces every sidekick of the element's skill by `QuantityAtLevel` new ones made from
  // its template; a template that makes no sidekick is logged.
  void UpgradeSidekick(const SidekickEquipableSkillElementConfig& next);
  // The skill at that level, when it is a sidekick skill (the others are not ours).
  void SkillLevelGranted(const SkillConfig& skill, int level);
  // Every sidekick goes (the skills were cleared).
  void ClearSidekicks();

  void StartBattleBegin();
  void PlayerFiredBalls();
  void StartTurnEndSequences();
  void CharacterEnterAimingMode();
  void BattleComplete();
  void CharacterTeleported();
  // True while an end-of-turn sidekick is attacking in a running battle; a won battle sends
  // them all back to following and answers false.
  bool SidekicksDoingEndOfTurnAttack();

  engine::Vector3 EasedRotatorZDirection() const { return _easedRotatorZDirection; }
  engine::Vector3 EasedRotatorXDirection() const;
  void Update() override;

 private:
  std::vector<engine::Ref<Sidekick>> _activeSidekicks;
  engine::Vector3 _easedRotatorZDirection;
  engine::Connection _begin, _aim, _fired, _volley, _won, _placed;
};

}  // namespace Quenzo
