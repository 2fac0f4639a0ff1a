#pragma once
#include "engine/core/Routine.h"
#include "loadout/Sidekick.h"

namespace Quenzo {

// Heals the character a share of its maximum health whenever an enemy dies.
class HeartSidekick : public Sidekick {
 public:
  float oscillationFrequency = 2;
  float oscillationHeight = 0.1f;
  // The give-health clip: the kiss lands at its event.
  static constexpr float cClipEventSeconds = 0.3f;
  static constexpr float cClipSeconds = 0.6f;

  void Init(const SidekickEquipableSkillElementConfig& config, Character* character) override;
  void FollowPlayer() override;
  void CharacterEnterAimingMode() override { _sidekickState = SidekickState::WaitingToAttack; }
  void FollowTarget(engine::Vector3 target, float speed, float dampening) override;
  void FixedUpdate() override;
  void OnDisable() override;
  // An enemy died.
  void EnemyKilled();
  // The character gets DamageMultiplier × its maximum health, truncated.
  static int HealAmount(float multiplier, float maxHealth) { return static_cast<int>(multiplier * maxHealth); }
  void Heal();

 private:
  engine::Routine GiveHealthRoutine();
  engine::RoutineHandle _giveHealth;
  engine::Connection _killed;
};

}  // namespace Quenzo
