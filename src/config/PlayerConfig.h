#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/CharacterLevelStats.h"
#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "engine/core/Math.h"

namespace Quenzo {

class GameConfig;
class AllSkillsConfig;
class AllAbilitiesConfig;
class AbilityConfig;
class SkillConfig;
struct CsvTable;

enum class AICountry {
  US = 0,
  UK = 1,
  China = 2,
  France = 3,
  Brazil = 4,
  Canada = 5,
  Italy = 6,
  Germany = 7,
  Australia = 8
};

QUENZO_ENUM_NAMES(AICountry, {{AICountry::US, "US"},
                              {AICountry::UK, "UK"},
                              {AICountry::China, "China"},
                              {AICountry::France, "France"},
                              {AICountry::Brazil, "Brazil"},
                              {AICountry::Canada, "Canada"},
                              {AICountry::Italy, "Italy"},
                              {AICountry::Germany, "Germany"},
                              {AICountry::Australia, "Australia"}})

// Tuning of the player's character: movement, experience per kill, the character-level
// tables, skills per level and the names of computer-driven opponents.
class PlayerConfig : public ConfigAsset {
 public:
  float PlayerSpeed = 9;
  float PlayerWalkSpeed = 4;
  float TimeBeforeGettingUp = 2;  // seconds down before getting up
  bool UseAccumulativeHitPoints = false;
  // Resource name of the outfit the player's and computer-driven characters wear.
  std::string DefaultCharacterConfig;
  std::vector<CharacterLevelStats> CharacterStatsForLevelControl;
  std::vector<CharacterLevelStats> CharacterStatsForLevelAB;
  std::vector<CharacterLevelStats> CharacterStatsForLevelRebalancedAB;
  int BrickXP = 1;
  int EnemyXP = 3;
  int MiniBossXP = 10;
  int BossXP = 25;
  std::vector<std::vector<std::shared_ptr<SkillConfig>>> CharacterSkillsPerLevel;
  std::vector<std::vector<std::shared_ptr<SkillConfig>>> CharacterSkillsPerLevelWithLegacyAB;
  float HealthBarOffset = 1.5f;
  float BaseCriticalDamageMultiplier = 5;
  float SplineLeftRightSpeed = 0.08f;
  float LeftRightEasing = 1;
  float TurningAmount = 1;
  float TurningEasing = 1;
  float FriendsXSpacingWhenAiming = 3;
  float SidekickXSpacingWhenWalking = 2;
  float SidekickXSpacingWhenAiming = 4;
  float MoveToPositionSpeed = 3;
  float MoveToPositionAnimationSpeed = 3;
  engine::Vector3 PositionDamping;
  float DetailsFadeStart = 5;
  float DetailsFadeEnd = 10;
  int CharacterLayers = 0;  // layer mask
  std::string IdleClip;
  float WalkSpeed = 2;
  std::string WalkClip;
  float RunSpeed = 1;
  std::string RunClip;
  std::string LandingClip;
  std::string CelebrateClip;
  std::string EquipedClip;
  std::map<std::string, AICountry> AINamesCountry;
  std::vector<std::string> Flags;  // sprites

  // Takes the game, skill and ability configurations from the root configuration (or the
  // ones passed, for tools and tests).
  void Init();
  void Init(GameConfig* gameConfig, AllSkillsConfig* skills, AllAbilitiesConfig* abilities);

  // The rebalanced table when the manual level-up tab is on, else the control table.
  const std::vector<CharacterLevelStats>& LevelTableInUse() const;
  int GetMaxLevelForCharacter() const;
  // Row level - 1; the last row with an error line beyond the table.
  CharacterLevelStats GetCharacterLevelStatsForLevel(int level) const;
  // Every catalogue skill; the level is not consulted.
  std::vector<std::shared_ptr<SkillConfig>> GetAllSkillsAvailableAtCharacterLevel(int level) const;
  // The skills that may be offered now: the one-time boosts are left out at full health
  // (current health against the maximum). Empty with a "[FIX]" error line when none.
  std::vector<std::shared_ptr<SkillConfig>> GetAllAvailableSkillConfigsAtCharacterLevel(int level, float currentHealth,
                                                                                        int maxHealth) const;
  // Whether an ability named by the levels up to the character's level is due and which;
  // `ownsAbility` answers for the character's owned abilities.
  template <class TOwns>
  std::pair<bool, std::shared_ptr<AbilityConfig>> GetIfPlayerHasAbilityAvailableToGrantAtCharacterLevel(
      int characterLevel, TOwns&& ownsAbility) const {
    std::vector<std::shared_ptr<AbilityConfig>> due;
    for (int level = 1; level <= characterLevel; ++level) {
      auto ability = AbilityNamedAtLevel(level);
      // An ability two levels name is one ability due, not two.
      const bool listed = std::find(due.begin(), due.end(), ability) != due.end();
      if (ability && !listed && !ownsAbility(*ability)) due.push_back(ability);
    }
    return ReportAbilitiesDue(due);
  }
  // The ability named by that level's row, or null.
  std::shared_ptr<AbilityConfig> GetNewAbilityGrantedAtCharacterLevel(int characterLevel) const;
  // Entry level - 1 of the legacy skill table, or null past it.
  const std::vector<std::shared_ptr<SkillConfig>>* GetSkillsUnlockedAtCharacterLevel(int level) const;
  void VerifyAndCheckForMissingSkillsFromCharacterLevels() const {}

  // Spreadsheet importers of the level tables (design time).
  void UpdateCharacterControlLevelsFromCSV(const CsvTable& table);
  void UpdateCharacterAbLevelsFromCSV(const CsvTable& table);
  void UpdateCharacterStatsForLevelRebalancedAB(const CsvTable& table);

  static std::shared_ptr<PlayerConfig> FromJson(const nlohmann::json& j);

 private:
  // The ability a level's row names, null when it names none; an unknown id is reported.
  std::shared_ptr<AbilityConfig> AbilityNamedAtLevel(int level) const;
  std::pair<bool, std::shared_ptr<AbilityConfig>> ReportAbilitiesDue(
      const std::vector<std::shared_ptr<AbilityConfig>>& due) const;

  GameConfig* _gameConfig = nullptr;
  AllSkillsConfig* _allSkillsConfig = nullptr;
  AllAbilitiesConfig* _allAbilitiesConfig = nullptr;

 public:
  static constexpr auto Members() {
    return MemberTable(
        Field("PlayerSpeed", &PlayerConfig::PlayerSpeed), Field("PlayerWalkSpeed", &PlayerConfig::PlayerWalkSpeed),
        Field("TimeBeforeGettingUp", &PlayerConfig::TimeBeforeGettingUp),
        Field("UseAccumulativeHitPoints", &PlayerConfig::UseAccumulativeHitPoints),
        Field("DefaultCharacterConfig", &PlayerConfig::DefaultCharacterConfig),
        Field("CharacterStatsForLevelControl", &PlayerConfig::CharacterStatsForLevelControl),
        Field("CharacterStatsForLevelAB", &PlayerConfig::CharacterStatsForLevelAB),
        Field("CharacterStatsForLevelRebalancedAB", &PlayerConfig::CharacterStatsForLevelRebalancedAB),
        Field("BrickXP", &PlayerConfig::BrickXP), Field("EnemyXP", &PlayerConfig::EnemyXP),
        Field("MiniBossXP", &PlayerConfig::MiniBossXP), Field("BossXP", &PlayerConfig::BossXP),
        Field("CharacterSkillsPerLevel", &PlayerConfig::CharacterSkillsPerLevel),
        Field("CharacterSkillsPerLevelWithLegacyAB", &PlayerConfig::CharacterSkillsPerLevelWithLegacyAB),
        Field("HealthBarOffset", &PlayerConfig::HealthBarOffset),
        Field("BaseCriticalDamageMultiplier", &PlayerConfig::BaseCriticalDamageMultiplier),
        Field("SplineLeftRightSpeed", &PlayerConfig::SplineLeftRightSpeed),
        Field("LeftRightEasing", &PlayerConfig::LeftRightEasing), Field("TurningAmount", &PlayerConfig::TurningAmount),
        Field("TurningEasing", &PlayerConfig::TurningEasing),
        Field("FriendsXSpacingWhenAiming", &PlayerConfig::FriendsXSpacingWhenAiming),
        Field("SidekickXSpacingWhenWalking", &PlayerConfig::SidekickXSpacingWhenWalking),
        Field("SidekickXSpacingWhenAiming", &PlayerConfig::SidekickXSpacingWhenAiming),
        Field("MoveToPositionSpeed", &PlayerConfig::MoveToPositionSpeed),
        Field("MoveToPositionAnimationSpeed", &PlayerConfig::MoveToPositionAnimationSpeed),
        Field("PositionDamping", &PlayerConfig::PositionDamping),
        Field("DetailsFadeStart", &PlayerConfig::DetailsFadeStart),
        Field("DetailsFadeEnd", &PlayerConfig::DetailsFadeEnd),
        Field("CharacterLayers", &PlayerConfig::CharacterLayers).With(ConfigJson::kLayerMask),
        Field("IdleClip", &PlayerConfig::IdleClip), Field("WalkSpeed", &PlayerConfig::WalkSpeed),
        Field("WalkClip", &PlayerConfig::WalkClip), Field("RunSpeed", &PlayerConfig::RunSpeed),
        Field("RunClip", &PlayerConfig::RunClip), Field("LandingClip", &PlayerConfig::LandingClip),
        Field("CelebrateClip", &PlayerConfig::CelebrateClip), Field("EquipedClip", &PlayerConfig::EquipedClip),
        Field("AINamesCountry", &PlayerConfig::AINamesCountry), Field("Flags", &PlayerConfig::Flags));
  }
};

}  // namespace Quenzo
