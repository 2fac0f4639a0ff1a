#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigCurves.h"
#include "config/ConfigRecord.h"
#include "config/IncludeWeighting.h"
#include "config/LevelPartConfig.h"
#include "config/QuestLevelData.h"
#include "config/ResourceQuantityData.h"
#include "config/SpawnablePrefabEntry.h"

namespace Quenzo {

class AllQuestsConfig;
class EnemyConfig;
class GameConfig;
class ItemConfig;
class QuenzoRandom;
class ResourceConfig;
class SkillConfig;
class VisualsConfig;

enum class QuestDifficultyType { Easy = 0, Medium = 1, Hard = 2, Extreme = 3 };

QUENZO_ENUM_NAMES(QuestDifficultyType, {{QuestDifficultyType::Easy, "Easy"},
                                        {QuestDifficultyType::Medium, "Medium"},
                                        {QuestDifficultyType::Hard, "Hard"},
                                        {QuestDifficultyType::Extreme, "Extreme"}})

// The JSON form of a quest as the save records carry it.
struct QuestConfigData {
  std::string Name;
  std::string UniqueID;

  std::string ToJson() const;
  static QuestConfigData FromJson(const std::string& text);
};

// One quest: its levels, difficulty, content, look and rewards.
class QuestConfig : public ConfigAsset {
 public:
  std::string ID = "none";
  std::string QuestName = "No Name";
  QuestDifficultyType QuestDifficulty = QuestDifficultyType::Easy;
  std::vector<std::shared_ptr<EnemyConfig>> EnemyConfigs;
  // Levels of the quest in new-meta mode.
  int LevelCount = 5;
  std::vector<Quenzo::QuestLevelData> QuestLevelData;
  bool UseIncludeList = false;
  bool IncludeStandardBricks = true;
  std::vector<IncludeWeighting> IncludeBrickConfigs;
  std::shared_ptr<VisualsConfig> MainVisualsConfig;
  std::shared_ptr<VisualsConfig> BossVisualsConfig;
  std::string SongID = "Music-Woods";
  std::string AmbienceID = "Ambience-Woods";
  bool DisableDynamicDifficultyScaling = false;
  float ScalingMultiplier = 1;
  float ExtraMultiplier = 1;
  AnimationCurve DifficultyCurve;
  float BrickTurnsAwayMultiplier = 0.2f;
  int BrickHealthMinStart = 1;
  int BrickHealthMaxStart = 10;
  int BrickHealthMinIncreasePerLevel = 5;
  int BrickHealthMaxIncreasePerLevel = 10;
  int BrickHealthMinIncreasePerLevelRange = 5;
  int BrickHealthMaxIncreasePerLevelRange = 5;
  int EnemyLevelMin = 1;
  float EnemyLevelIncreasePerLevel = 1;
  float EnemyLevelIncreasePerLevelRange = 1;
  int BossHealth = 1000;
  float BossBrickHealthScaleMultiplier = 1;
  std::shared_ptr<LevelPartConfig> EndBossPartConfig;
  // Breakable templates with the ids level data names them by.
  std::vector<SpawnablePrefabEntry> Breakables;
  bool UsesCustomSkills = false;
  std::vector<std::vector<std::shared_ptr<SkillConfig>>> CustomSkillsPerLevel;
  int EquipmentChestTier = 0;
  int RuneRewardCount = 500;
  bool OverrideChestRewardItems = false;
  std::vector<std::shared_ptr<ItemConfig>> ChestRewardItems;
  // Authored as [["<resource name>", count], ...].
  std::vector<std::pair<std::shared_ptr<ResourceConfig>, int>> Rewards;
  // One row per checkpoint, checkpoint n at n - 1.
  std::vector<std::vector<ResourceQuantityData>> LevelRewardsPerCheckpoint;
  QuestConfigData Data;
  std::string JSON;

  int TotalLevelsInQuest() const;
  int TotalBattlesInQuest() const;
  int TotalCheckpointsInQuest() const;
  int BrickHealthRangeMinEnd() const;
  int BrickHealthRangeMaxEnd() const;
  // Position in the quest catalogue of the player's A/B group; 0 with an error line when
  // the quest is not in it.
  int QuestIndex() const;
  int QuestNumber() const { return QuestIndex() + 1; }

  // One seeded draw; null without a draw when the quest has no enemies.
  std::shared_ptr<EnemyConfig> GetRandomEnemyConfig(QuenzoRandom& random) const;
  // Claim keys of level and checkpoint rewards: "<ID>-<number>".
  std::string QuestLevelKey(int level) const;
  std::string QuestCheckpointKey(int checkpoint) const;
  // The level of a 1-based number; null after an error line when there is none.
  const Quenzo::QuestLevelData* GetLevelDataForLevel(int levelNumber) const;
  bool GetIsBossLevel(int levelNumber) const { return levelNumber == TotalLevelsInQuest(); }
  const std::shared_ptr<VisualsConfig>& GetVisualsConfigForLevel(int levelNumber) const;
  // The highest brick health over every section of the records, among bricks whose
  // health multiplier is at most 3; 0 when there is none.
  static float GetMaxBrickHealthFromLevelParts(const std::vector<const LevelPartRecord*>& parts);

  void Init() {}
  // Nothing to cache: the card service is asked at each read, as it may come and go.
  void PostLoad() {}
  void LoadDataFromJSON();

  // Authoring operations of the editing tools.
  std::shared_ptr<QuestConfig> ScalingReferenceQuest() const;
  void CreateQuestLevelData();
  void MultiplyDifficulty(float multiplier);
  void GenerateDifficulty(const AllQuestsConfig& allQuestsConfig);
  void GenerateDifficultyLegacy();
  void GenerateBossDifficulty(const AllQuestsConfig& allQuestsConfig);

  static std::shared_ptr<QuestConfig> FromJson(const nlohmann::json& j);

  // The reference quest is named, and loaded only when the authoring operations ask, so
  // quests may name each other.
  std::string _scalingReferenceQuestName;

 private:
  bool NewMetaMode() const;
  float CardDifficultyMultiplier() const;
  void ScaleFrom(const QuestConfig& reference, float multiplier);
  float ExtraFromEarlierQuests(const AllQuestsConfig& allQuestsConfig) const;

 public:
  static constexpr auto Members() {
    return MemberTable(
        Field("ID", &QuestConfig::ID), Field("QuestName", &QuestConfig::QuestName),
        Field("QuestDifficulty", &QuestConfig::QuestDifficulty), Field("EnemyConfigs", &QuestConfig::EnemyConfigs),
        Field("LevelCount", &QuestConfig::LevelCount), Field("QuestLevelData", &QuestConfig::QuestLevelData),
        Field("UseIncludeList", &QuestConfig::UseIncludeList),
        Field("IncludeStandardBricks", &QuestConfig::IncludeStandardBricks),
        Field("IncludeBrickConfigs", &QuestConfig::IncludeBrickConfigs),
        Field("MainVisualsConfig", &QuestConfig::MainVisualsConfig),
        Field("BossVisualsConfig", &QuestConfig::BossVisualsConfig), Field("SongID", &QuestConfig::SongID),
        Field("AmbienceID", &QuestConfig::AmbienceID),
        Field("DisableDynamicDifficultyScaling", &QuestConfig::DisableDynamicDifficultyScaling),
        Field("ScalingReferenceQuest", &QuestConfig::_scalingReferenceQuestName),
        Field("ScalingMultiplier", &QuestConfig::ScalingMultiplier),
        Field("ExtraMultiplier", &QuestConfig::ExtraMultiplier),
        Field("DifficultyCurve", &QuestConfig::DifficultyCurve),
        Field("BrickTurnsAwayMultiplier", &QuestConfig::BrickTurnsAwayMultiplier),
        Field("BrickHealthMinStart", &QuestConfig::BrickHealthMinStart),
        Field("BrickHealthMaxStart", &QuestConfig::BrickHealthMaxStart),
        Field("BrickHealthMinIncreasePerLevel", &QuestConfig::BrickHealthMinIncreasePerLevel),
        Field("BrickHealthMaxIncreasePerLevel", &QuestConfig::BrickHealthMaxIncreasePerLevel),
        Field("BrickHealthMinIncreasePerLevelRange", &QuestConfig::BrickHealthMinIncreasePerLevelRange),
        Field("BrickHealthMaxIncreasePerLevelRange", &QuestConfig::BrickHealthMaxIncreasePerLevelRange),
        Field("EnemyLevelMin", &QuestConfig::EnemyLevelMin),
        Field("EnemyLevelIncreasePerLevel", &QuestConfig::EnemyLevelIncreasePerLevel),
        Field("EnemyLevelIncreasePerLevelRange", &QuestConfig::EnemyLevelIncreasePerLevelRange),
        Field("BossHealth", &QuestConfig::BossHealth),
        Field("BossBrickHealthScaleMultiplier", &QuestConfig::BossBrickHealthScaleMultiplier),
        Field("EndBossPartConfig", &QuestConfig::EndBossPartConfig), Field("Breakables", &QuestConfig::Breakables),
        Field("UsesCustomSkills", &QuestConfig::UsesCustomSkills),
        Field("CustomSkillsPerLevel", &QuestConfig::CustomSkillsPerLevel),
        Field("EquipmentChestTier", &QuestConfig::EquipmentChestTier),
        Field("RuneRewardCount", &QuestConfig::RuneRewardCount),
        Field("OverrideChestRewardItems", &QuestConfig::OverrideChestRewardItems),
        Field("ChestRewardItems", &QuestConfig::ChestRewardItems), Field("Rewards", &QuestConfig::Rewards),
        Field("LevelRewardsPerCheckpoint", &QuestConfig::LevelRewardsPerCheckpoint),
        Field("JSON", &QuestConfig::JSON).With(ConfigJson::kRecordText));
  }
};

}  // namespace Quenzo
