// The spreadsheet importers of the character-level tables (design time only).
#include <charconv>
#include <string_view>

#include "config/CsvTable.h"
#include "config/PlayerConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

namespace {
int WholeOrZero(const CsvTable::Row& row, const char* column) {
  const auto* cell = row.Find(column);
  return cell && CsvCells::IsWholeNumber(*cell) ? std::get<int>(*cell) : 0;
}

// "15%" gives 15: the text loses its last character and is read as a whole number.
int PercentTextOrZero(const CsvTable::Row& row, const char* column) {
  const auto* cell = row.Find(column);
  const auto* text = cell ? std::get_if<std::string>(cell) : nullptr;
  if (!text) return 0;
  std::string_view digits = *text;
  auto trim = [&digits] {
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  };
  trim();
  if (digits.empty()) return 0;
  digits.remove_suffix(1);
  trim();
  int value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return ec == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? value : 0;
}

std::vector<CharacterLevelStats> ReadLevels(const CsvTable& table, bool rebalanced) {
  std::vector<CharacterLevelStats> levels;
  for (const auto& row : table.Rows) {
    if (!row.Find("Character Level")) {
      const auto* level = row.Find("Level");
      engine::Log::Error("Cannot parse level for: " + (level ? CsvCells::Text(*level) : std::string()));
      continue;
    }
    CharacterLevelStats stats;
    stats.Health = WholeOrZero(row, "Health");
    stats.Attack = WholeOrZero(row, "Attack");
    stats.AbilityQuantity = WholeOrZero(row, "Ability Quantity");
    const auto* ability = row.Find("Ability ID");
    if (const auto* text = ability ? std::get_if<std::string>(ability) : nullptr) stats.AbilityID = *text;
    if (rebalanced) {
      stats.UpgradeCost = WholeOrZero(row, "Upgrade Cost");
      stats.XPRequiredForLevel = WholeOrZero(row, "XP For Level");
      stats.PercentIncreaseFromLevel2 = PercentTextOrZero(row, "Percent Increase From Quest 2");
    }
    levels.push_back(std::move(stats));
  }
  return levels;
}
}  // namespace

void PlayerConfig::UpdateCharacterControlLevelsFromCSV(const CsvTable& table) {
  CharacterStatsForLevelControl = ReadLevels(table, false);
}

void PlayerConfig::UpdateCharacterAbLevelsFromCSV(const CsvTable& table) {
  CharacterStatsForLevelAB = ReadLevels(table, false);
}

void PlayerConfig::UpdateCharacterStatsForLevelRebalancedAB(const CsvTable& table) {
  CharacterStatsForLevelRebalancedAB = ReadLevels(table, true);
}

}  // namespace Quenzo
