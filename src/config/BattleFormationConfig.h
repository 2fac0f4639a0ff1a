#pragma once
#include <memory>
#include <string>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "config/LevelPartConfig.h"

namespace Quenzo {

// A pre-made formation of bricks and enemies, kept as the JSON of a formation record
// (its one section under "LevelSectionData").
class BattleFormationConfig : public ConfigAsset {
 public:
  std::string UniqueID;
  std::string Hash;
  std::string ID = "none";
  bool IsBattle = false;
  int BattleAreaSize = 0;
  int BrickCount = 0;
  int EnemyCount = 0;
  std::shared_ptr<LevelPartRecord> Data;
  std::string JSON;

  // Parses JSON into Data; a text that does not parse throws the reader's error.
  void LoadDataFromJSON();
  // The formation's section record, or null when Data is missing or has none.
  const LevelPartRecord* SectionData() const;

  static std::shared_ptr<BattleFormationConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(Field("UniqueID", &BattleFormationConfig::UniqueID), Field("Hash", &BattleFormationConfig::Hash),
                       Field("ID", &BattleFormationConfig::ID), Field("IsBattle", &BattleFormationConfig::IsBattle),
                       Field("BattleAreaSize", &BattleFormationConfig::BattleAreaSize),
                       Field("BrickCount", &BattleFormationConfig::BrickCount),
                       Field("EnemyCount", &BattleFormationConfig::EnemyCount),
                       Field("JSON", &BattleFormationConfig::JSON).With(ConfigJson::kRecordText));
  }
};

}  // namespace Quenzo
