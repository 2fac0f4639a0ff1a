#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

class GameConfig;

// Extra balls bought before a quest: the price list and how many the player may hold now.
class PlayerLoadoutBoosterConfig : public ConfigAsset {
 public:
  // Added to the quest number to give the extra-ball allowance.
  float ExtraBallsRedemtionAllowancePerQuestRatio = 0.5f;
  int RedeemCountBeforeRestrictions = 3;
  // Entry L - 1 is the price of extra-ball level L.
  std::vector<int> ExtraBallCostsPerLevel;

  // Takes the game configuration from the root configuration (or the one passed).
  void Init();
  void Init(GameConfig* gameConfig);
  // floor(ratio + quest number), capped by MaxBallsAllowedCount - DefaultBallsEquippedFromBallCard.
  int GetMaxPotentialExtraBallLevel(int currentQuestNumberNewMeta) const;
  int GetExtraBallCostForLevel(int level) const;
  int GetMaxPossibleLevel() const { return static_cast<int>(ExtraBallCostsPerLevel.size()); }
  // Design time: every comma-separated piece that is a whole number, in order.
  void SetExtraBallCostsPerLevelFromCommaString(const std::string& text);

  static std::shared_ptr<PlayerLoadoutBoosterConfig> FromJson(const nlohmann::json& j);

 private:
  GameConfig* _gameConfig = nullptr;

 public:
  static constexpr auto Members() {
    return MemberTable(
        Field("ExtraBallsRedemtionAllowancePerQuestRatio",
              &PlayerLoadoutBoosterConfig::ExtraBallsRedemtionAllowancePerQuestRatio),
        Field("RedeemCountBeforeRestrictions", &PlayerLoadoutBoosterConfig::RedeemCountBeforeRestrictions),
        Field("ExtraBallCostsPerLevel", &PlayerLoadoutBoosterConfig::ExtraBallCostsPerLevel));
  }
};

}  // namespace Quenzo
