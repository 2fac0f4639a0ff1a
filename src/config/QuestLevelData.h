#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigRecord.h"

namespace Quenzo {

class LevelPartConfig;

// One level of a quest.
struct QuestLevelData {
  std::string ID;
  bool ProcedurallyAddEnemies = false;
  bool IsBossLevel = false;
  bool UseSetLevelParts = false;
  std::vector<std::shared_ptr<LevelPartConfig>> SetLevelParts;
  bool DisableDynamicDifficultyScaling = false;
  bool UseSetBattles = false;
  std::vector<std::shared_ptr<LevelPartConfig>> SetBattleParts;
  // Resource names of the store items rewarded for reaching the level.
  std::vector<std::string> LevelRewards;
  int PointsForStar1 = 500;
  int PointsForStar2 = 2500;
  int PointsForStar3 = 5000;
  std::string Hash;
  std::string PartsHash;
  std::string RandHash;

  int GetNumberOfStarsUnlockedFromScore(int score) const;
  // "lc" and a new random 128-bit identifier in lower-case hex.
  void GenerateID();
  static constexpr auto Members() {
    return MemberTable(
        Field("ID", &QuestLevelData::ID), Field("ProcedurallyAddEnemies", &QuestLevelData::ProcedurallyAddEnemies),
        Field("IsBossLevel", &QuestLevelData::IsBossLevel),
        Field("UseSetLevelParts", &QuestLevelData::UseSetLevelParts),
        Field("SetLevelParts", &QuestLevelData::SetLevelParts),
        Field("DisableDynamicDifficultyScaling", &QuestLevelData::DisableDynamicDifficultyScaling),
        Field("UseSetBattles", &QuestLevelData::UseSetBattles),
        Field("SetBattleParts", &QuestLevelData::SetBattleParts), Field("LevelRewards", &QuestLevelData::LevelRewards),
        Field("PointsForStar1", &QuestLevelData::PointsForStar1),
        Field("PointsForStar2", &QuestLevelData::PointsForStar2),
        Field("PointsForStar3", &QuestLevelData::PointsForStar3), Field("Hash", &QuestLevelData::Hash),
        Field("PartsHash", &QuestLevelData::PartsHash), Field("RandHash", &QuestLevelData::RandHash));
  }
};

// A new random 128-bit identifier as 32 lower-case hexadecimal digits.
std::string NewHexIdentifier();

}  // namespace Quenzo
