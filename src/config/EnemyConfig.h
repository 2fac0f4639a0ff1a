/*
 * Holds the tuning record of one enemy kind as plain public fields with defaults. FromJson creates
 * a record and calls Read, and Read and Write hand the object to shared JSON templates that work
 * from its member table. The level formulas are const and compute from the stored base and growth
 * fields on each call, so a changed field takes effect at the next call and nothing has to be
 * refreshed. Levels count from 1, where both growth terms are zero.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "config/DamageKinds.h"
#include "config/ProjectileAttackParamaters.h"
#include "engine/core/Templates.h"

namespace Quenzo {

// Kind of health bar above a damageable.
enum class HealthBarType { None = 0, Standard = 1, StandardShield = 2, Boss = 3, BossShield = 4 };

// The names stand apart from the enum, so a new enumerator needs its own pair here as well.
QUENZO_ENUM_NAMES(HealthBarType, {{HealthBarType::None, "None"},
                                  {HealthBarType::Standard, "Standard"},
                                  {HealthBarType::StandardShield, "StandardShield"},
                                  {HealthBarType::Boss, "Boss"},
                                  {HealthBarType::BossShield, "BossShield"}})

// Tuning of one enemy kind, with its level formulas. The Friend values are used when the
// kind fights on the player's side.
class EnemyConfig : public ConfigAsset {
 public:
  std::string ID;
  std::string Name;
  // The Quenzo:: prefix is needed because the member takes the name of its type and hides it
  // inside the class.
  Quenzo::HealthBarType HealthBarType = Quenzo::HealthBarType::Standard;
  bool RoundPositionOnSave = true;
  std::string FriendMaterial;
  std::string IconSprite;
  std::string SFXString;
  bool IsMiniBoss = false;
  bool IsBoss = false;
  bool HasIntoSequence = false;
  float BossRadius = 1.5f;
  // None of the level formulas in this class applies this factor; StartingHealthForLevel returns
  // health without it.
  float HealthMultiplier = 1;
  int BaseHealth = 5;
  // Flat amount added for each level above 1: with the defaults, level 3 starts at 5 + 2 * 2 = 9.
  int HealthIncreasePerLevel = 2;
  int BaseAttack = 5;
  // A fraction of BaseAttack, added linearly and not compounded: at 0.35, level 3 gets 1 + 0.35 *
  // 2 = 1.7 times the base.
  float AttackPercentIncreasePerLevel = 0.35f;
  Quenzo::DamageType DamageType = Quenzo::DamageType::Standard;
  bool InflictsState = false;
  bool CanBeSquashedFromBrick = true;
  // An empty optional tells an absent block apart from one that holds default values.
  std::optional<Quenzo::DamageableStateParams> DamageableStateParams;
  std::optional<Quenzo::ProjectileAttackParamaters> ProjectileAttackParamaters;
  std::optional<Quenzo::ProjectileAttackParamaters> FriendProjectileAttackParamaters;
  float SummonHealthMultiplier = 1;
  float RunSpeed = 2.5f;
  float WalkSpeed = 1.25f;
  float TurningSpeed = 100;  // degrees per second
  float RunSpeedFriend = 2.5f;
  float WalkSpeedFriend = 1.25f;
  float IdleClipSpeed = 1;
  float WalkingClipSpeed = 1;
  float RunningClipSpeed = 1;
  float TakeDamageClipSpeed = 1;
  // Behaviour-graph assets of the kind, and of the kind as an ally.
  engine::TemplateRef DefaultFSMPrefab;
  engine::TemplateRef FriendFSMPrefab;

  // The level whose starting health is `health`, at least 1.
  int GetLevelFromHealth(int health) const;
  float GetAttackMultuplierForLevel(int level) const;
  // The product stays a float with no rounding: a BaseAttack of 5 at level 3 gives 8.5 with the
  // default growth.
  float GetAttackValueForLevel(int level) const;
  int StartingHealthForLevel(int level) const;

  static std::shared_ptr<EnemyConfig> FromJson(const nlohmann::json& j);
  void Read(const nlohmann::json& j);
  void Write(nlohmann::ordered_json& j) const;

  // A field left out of this table would not be reached by the JSON templates, so a new field
  // needs an entry here to be read and written.
  static constexpr auto Members() {
    return MemberTable(
        Field("ID", &EnemyConfig::ID), Field("Name", &EnemyConfig::Name),
        Field("HealthBarType", &EnemyConfig::HealthBarType),
        Field("RoundPositionOnSave", &EnemyConfig::RoundPositionOnSave),
        Field("FriendMaterial", &EnemyConfig::FriendMaterial), Field("IconSprite", &EnemyConfig::IconSprite),
        Field("SFXString", &EnemyConfig::SFXString), Field("IsMiniBoss", &EnemyConfig::IsMiniBoss),
        Field("IsBoss", &EnemyConfig::IsBoss), Field("HasIntoSequence", &EnemyConfig::HasIntoSequence),
        Field("BossRadius", &EnemyConfig::BossRadius), Field("HealthMultiplier", &EnemyConfig::HealthMultiplier),
        Field("BaseHealth", &EnemyConfig::BaseHealth),
        Field("HealthIncreasePerLevel", &EnemyConfig::HealthIncreasePerLevel),
        Field("BaseAttack", &EnemyConfig::BaseAttack),
        Field("AttackPercentIncreasePerLevel", &EnemyConfig::AttackPercentIncreasePerLevel),
        Field("DamageType", &EnemyConfig::DamageType), Field("InflictsState", &EnemyConfig::InflictsState),
        Field("CanBeSquashedFromBrick", &EnemyConfig::CanBeSquashedFromBrick),
        Field("DamageableStateParams", &EnemyConfig::DamageableStateParams),
        Field("ProjectileAttackParamaters", &EnemyConfig::ProjectileAttackParamaters),
        Field("FriendProjectileAttackParamaters", &EnemyConfig::FriendProjectileAttackParamaters),
        Field("SummonHealthMultiplier", &EnemyConfig::SummonHealthMultiplier),
        Field("RunSpeed", &EnemyConfig::RunSpeed), Field("WalkSpeed", &EnemyConfig::WalkSpeed),
        Field("TurningSpeed", &EnemyConfig::TurningSpeed), Field("RunSpeedFriend", &EnemyConfig::RunSpeedFriend),
        Field("WalkSpeedFriend", &EnemyConfig::WalkSpeedFriend), Field("IdleClipSpeed", &EnemyConfig::IdleClipSpeed),
        Field("WalkingClipSpeed", &EnemyConfig::WalkingClipSpeed),
        Field("RunningClipSpeed", &EnemyConfig::RunningClipSpeed),
        Field("TakeDamageClipSpeed", &EnemyConfig::TakeDamageClipSpeed),
        Field("DefaultFSMPrefab", &EnemyConfig::DefaultFSMPrefab),
        Field("FriendFSMPrefab", &EnemyConfig::FriendFSMPrefab));
  }
};

}  // namespace Quenzo
