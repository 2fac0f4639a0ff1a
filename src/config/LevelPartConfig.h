#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "config/LevelPartTypes.h"
#include "engine/core/Math.h"

namespace Quenzo {

class AllDamageablesConfig;
class AllLevelPartsConfig;
class BrickConfig;
class EnemyConfig;

// Counts per configuration, in the order the configurations were first met.
template <class T>
using ConfigCounts = std::vector<std::pair<std::shared_ptr<T>, int>>;

// A part's JSON record as parsed: the level part record with its sections
// ("LevelSectionDatas", each with "BrickData" and "EnemyData") and connectors.
using LevelPartRecord = nlohmann::ordered_json;

// One authored level part: its content as JSON and the facts generation filters on.
class LevelPartConfig : public ConfigAsset, public std::enable_shared_from_this<LevelPartConfig> {
 public:
  std::string UniqueID;
  std::string Hash;
  std::string SectionHash;
  std::string SceneSavedIn = "NOT SET";
  bool Disabled = false;
  LevelPartType Type = LevelPartType::None;
  LevelPartBattleType BattleType = LevelPartBattleType::None;
  int AppearAfterPercentageOfQuestComplete = 0;
  BattleDifficulty Difficulty = BattleDifficulty::None;
  bool AllowGeneratedEnemies = true;
  bool IsBattle = false;
  int BattleAreaSize = 0;
  int BrickCount = 0;
  int EnemyCount = 0;
  // Authored as {"<brick or enemy config resource name>": count}.
  ConfigCounts<BrickConfig> BrickCounts;
  ConfigCounts<EnemyConfig> EnemyCounts;
  bool CanAppear = true;
  float AppearWeight = 1;
  std::string PreviewTexture;
  // Parsed from JSON by LoadDataFromJSON, shared by every reader.
  std::shared_ptr<LevelPartRecord> Data;
  // The part record as text. The asset may also hold it as an object, for hand authoring.
  std::string JSON;

  // The part is in AllParts of the catalogue of the player's A/B group.
  bool IsInAllLevelPartsConfig() const;
  // Percent chance among the parts of its kind in the A/B-chosen catalogue.
  float AppearChance() const;

  // Parses JSON into Data; a text that does not parse throws the reader's error.
  void LoadDataFromJSON();
  void AddToAllLevelPartsConfig(AllLevelPartsConfig& allLevelPartsConfig);
  void RemoveFromAllLevelPartsConfig() {}

  // Distinct enemy kinds of every section, in the order met; ids are looked up in the
  // control damageables catalogue.
  std::vector<std::shared_ptr<EnemyConfig>> EnemiesInLevelPart() const;
  std::vector<std::shared_ptr<EnemyConfig>> EnemiesInLevelPart(const AllDamageablesConfig& damageables) const;
  bool DoesPartHaveEnemies() const;
  bool DoesPartHaveEnemies(const AllDamageablesConfig& damageables) const;

  // Recounts BrickCounts and EnemyCounts over all sections of Data.
  void UpdateBrickAndEnemyCounts();
  void UpdateBrickAndEnemyCounts(const AllDamageablesConfig& damageables);

  // A part's entrance connector lies at its local origin.
  engine::Vector3 GetEntraceConnectorPositionLocal() const { return engine::Vector3::zero; }

  // The sections of Data, or null when Data is missing or has none.
  const LevelPartRecord* Sections() const;

  static std::shared_ptr<LevelPartConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(
        Field("UniqueID", &LevelPartConfig::UniqueID), Field("Hash", &LevelPartConfig::Hash),
        Field("SectionHash", &LevelPartConfig::SectionHash), Field("SceneSavedIn", &LevelPartConfig::SceneSavedIn),
        Field("Disabled", &LevelPartConfig::Disabled), Field("Type", &LevelPartConfig::Type),
        Field("BattleType", &LevelPartConfig::BattleType),
        Field("AppearAfterPercentageOfQuestComplete", &LevelPartConfig::AppearAfterPercentageOfQuestComplete),
        Field("Difficulty", &LevelPartConfig::Difficulty),
        Field("AllowGeneratedEnemies", &LevelPartConfig::AllowGeneratedEnemies),
        Field("IsBattle", &LevelPartConfig::IsBattle), Field("BattleAreaSize", &LevelPartConfig::BattleAreaSize),
        Field("BrickCount", &LevelPartConfig::BrickCount), Field("EnemyCount", &LevelPartConfig::EnemyCount),
        Field("BrickCounts", &LevelPartConfig::BrickCounts).With(ConfigJson::kCountsByName),
        Field("EnemyCounts", &LevelPartConfig::EnemyCounts).With(ConfigJson::kCountsByName),
        Field("CanAppear", &LevelPartConfig::CanAppear), Field("AppearWeight", &LevelPartConfig::AppearWeight),
        Field("PreviewTexture", &LevelPartConfig::PreviewTexture),
        Field("JSON", &LevelPartConfig::JSON).With(ConfigJson::kRecordText));
  }
};

// Reads the "JSON" field of a part or formation asset: a text, or an inline object.
std::string ReadRecordText(const nlohmann::json& j, std::string_view key);

}  // namespace Quenzo
