#include "config/QuestLevelData.h"

#include <openssl/rand.h>

#include <array>
#include <random>

#include "config/ConfigAssets.h"
#include "config/LevelPartConfig.h"

namespace Quenzo {

int QuestLevelData::GetNumberOfStarsUnlockedFromScore(int score) const {
  if (score >= PointsForStar3) return 3;
  if (score >= PointsForStar2) return 2;
  if (score >= PointsForStar1) return 1;
  return 0;
}

std::string NewHexIdentifier() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
    std::random_device device;
    for (auto& b : bytes) b = static_cast<unsigned char>(device());
  }
  static constexpr char cDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char b : bytes) {
    text.push_back(cDigits[b >> 4]);
    text.push_back(cDigits[b & 0xF]);
  }
  return text;
}

void QuestLevelData::GenerateID() { ID = "lc" + NewHexIdentifier(); }

void from_json(const nlohmann::json& j, QuestLevelData& level) {
  using namespace ConfigJson;
  Get(j, "ID", level.ID);
  Get(j, "ProcedurallyAddEnemies", level.ProcedurallyAddEnemies);
  Get(j, "IsBossLevel", level.IsBossLevel);
  Get(j, "UseSetLevelParts", level.UseSetLevelParts);
  GetRefs(j, "SetLevelParts", level.SetLevelParts);
  Get(j, "DisableDynamicDifficultyScaling", level.DisableDynamicDifficultyScaling);
  Get(j, "UseSetBattles", level.UseSetBattles);
  GetRefs(j, "SetBattleParts", level.SetBattleParts);
  Get(j, "LevelRewards", level.LevelRewards);
  Get(j, "PointsForStar1", level.PointsForStar1);
  Get(j, "PointsForStar2", level.PointsForStar2);
  Get(j, "PointsForStar3", level.PointsForStar3);
  Get(j, "Hash", level.Hash);
  Get(j, "PartsHash", level.PartsHash);
  Get(j, "RandHash", level.RandHash);
}

}  // namespace Quenzo
