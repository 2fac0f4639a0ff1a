/*
 * Works out how many extra balls a player may hold at a given quest and what each extra-ball level
 * costs. Init keeps a plain pointer to the game configuration, which supplies the two counts
 * behind the cap. Prices come from JSON or from comma-separated text, and the cost lookup indexes
 * that same list by level.
 */
#include "config/PlayerLoadoutBoosterConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "config/ConfigFinder.h"
#include "config/ConfigMembers.h"
#include "config/GameConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

void PlayerLoadoutBoosterConfig::Init() { Init(ConfigFinder::Game()); }

void PlayerLoadoutBoosterConfig::Init(GameConfig* gameConfig) { _gameConfig = gameConfig; }

int PlayerLoadoutBoosterConfig::GetMaxPotentialExtraBallLevel(int currentQuestNumberNewMeta) const {
  // With the default ratio of 0.5, quest 3 gives 3.5, which floors to 3; a ratio of 1.5 would give
  // 4.
  const float allowance = ExtraBallsRedemtionAllowancePerQuestRatio + static_cast<float>(currentQuestNumberNewMeta);
  const int level = static_cast<int>(std::floor(allowance));
  const GameConfig defaults;
  // Before Init, or after Init with null, the cap comes from the defaults of GameConfig. The local
  // object must outlive the reference, so it is declared outside the expression.
  const GameConfig& game = _gameConfig ? *_gameConfig : defaults;
  const int cap = game.MaxBallsAllowedCount - game.DefaultBallsEquippedFromBallCard;
  return std::min(level, cap);
}

int PlayerLoadoutBoosterConfig::GetExtraBallCostForLevel(int level) const {
  // The lower bound is tested first, so a negative level never reaches the cast, which would turn
  // it into a huge number.
  if (level >= 1 && static_cast<size_t>(level) <= ExtraBallCostsPerLevel.size())
    return ExtraBallCostsPerLevel[level - 1];
  engine::Log::Error("Invalid level for extra ball cost");
  return 0;
}

void PlayerLoadoutBoosterConfig::SetExtraBallCostsPerLevelFromCommaString(const std::string& text) {
  ExtraBallCostsPerLevel.clear();
  size_t start = 0;
  // The last piece has no comma, so its end is set to the text's size and start then moves one
  // past it, which ends the loop.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::string piece = text.substr(start, comma - start);
    // Lists are often typed with a space after each comma.
    while (!piece.empty() && piece.front() == ' ') piece.erase(piece.begin());
    while (!piece.empty() && piece.back() == ' ') piece.pop_back();
    int value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // A piece that is not entirely a whole number is dropped without a gap: "10,x,30" gives 10 and
    // 30, making 30 the price of level 2.
    if (!piece.empty() && ec == std::errc() && end == piece.data() + piece.size())
      ExtraBallCostsPerLevel.push_back(value);
    start = comma + 1;
  }
}

std::shared_ptr<PlayerLoadoutBoosterConfig> PlayerLoadoutBoosterConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<PlayerLoadoutBoosterConfig>(j);
}

}  // namespace Quenzo
