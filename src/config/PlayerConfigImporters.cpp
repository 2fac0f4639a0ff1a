// The spreadsheet importers of the character-level tables (design time only).
#include <charconv>
#include <string_view>

#include "config/CsvTable.h"
#include "config/PlayerConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

namespace {
// A column the row lacks gives 0 without a word, while a cell that is present but not a whole
// number also gives 0 but is reported with its text. The result alone does not tell a real 0 from
// either case.
int WholeOrZero(const CsvTable& table, const CsvTable::Row& row, const char* column) {
  const auto* cell = row.Find(column);
  if (!cell) return 0;
  // The check has to come first: std::get throws std::bad_variant_access when the cell holds
  // another type.
  if (CsvCells::IsWholeNumber(*cell)) return std::get<int>(*cell);
  table.ReportBadCell(row, column, "is not a whole number: '" + CsvCells::Text(*cell) + "'");
  return 0;
}

// "15%" gives 15: the text loses its last character and is read as a whole number.
int PercentTextOrZero(const CsvTable& table, const CsvTable::Row& row, const char* column) {
  const auto* cell = row.Find(column);
  if (!cell) return 0;
  const auto* text = std::get_if<std::string>(cell);
  if (!text) {
    table.ReportBadCell(row, column, "is not a percent text: '" + CsvCells::Text(*cell) + "'");
    return 0;
  }
  // Trimming moves this view and leaves the cell's string untouched, so the report at the end
  // still shows the text as it was typed.
  std::string_view digits = *text;
  auto trim = [&digits] {
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  };
  trim();
  // Blank text counts as no value and gives 0 without a report. The test also guards the next
  // step, since remove_suffix on an empty view is undefined.
  if (digits.empty()) return 0;
  digits.remove_suffix(1);
  // The second trim allows a space before the sign: "15 %" is cut to "15 " and then to "15".
  trim();
  int value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character it cannot use, so the end must be checked too: "1.5%"
  // leaves "1.5", reading stops at the point, and the cell is reported instead of giving 1. A lone
  // "%" leaves nothing to read, and a number too large for int sets ec; both are reported as well.
  if (ec == std::errc() && end == digits.data() + digits.size() && !digits.empty()) return value;
  table.ReportBadCell(row, column, "is not a percent text: '" + *text + "'");
  return 0;
}

// `previous` gives the values of the columns the table lacks (the control sheet has no costs
// or XP), so re-importing a sheet never zeroes them.
std::vector<CharacterLevelStats> ReadLevels(const CsvTable& table, bool rebalanced,
                                            const std::vector<CharacterLevelStats>& previous) {
  std::vector<CharacterLevelStats> levels;
  for (const auto& row : table.Rows) {
    // A skipped row adds no entry, so the next accepted row takes its index. An entry's position
    // comes from the order of accepted rows, not from the number in the level cell.
    if (!row.Find("Character Level")) {
      const auto* level = row.Find("Level");
      engine::Log::Error("Cannot parse level for: " + (level ? CsvCells::Text(*level) : std::string()));
      continue;
    }
    // The old entry is matched by the count of rows accepted so far. With 10 old entries, the 11th
    // accepted row has index 10 and starts from the defaults.
    CharacterLevelStats stats = levels.size() < previous.size() ? previous[levels.size()] : CharacterLevelStats{};
    stats.Health = WholeOrZero(table, row, "Health");
    stats.Attack = WholeOrZero(table, row, "Attack");
    stats.AbilityQuantity = WholeOrZero(table, row, "Ability Quantity");
    const auto* ability = row.Find("Ability ID");
    // The ID changes only when the cell holds text; a missing cell, or a reported one of another
    // type, leaves the ID copied from the old entry.
    if (const auto* text = ability ? std::get_if<std::string>(ability) : nullptr)
      stats.AbilityID = *text;
    else if (ability)
      table.ReportBadCell(row, "Ability ID", "is not a text: '" + CsvCells::Text(*ability) + "'");
    // For the other two tables these three values stay as copied from the old entry.
    if (rebalanced) {
      stats.UpgradeCost = WholeOrZero(table, row, "Upgrade Cost");
      stats.XPRequiredForLevel = WholeOrZero(table, row, "XP For Level");
      stats.PercentIncreaseFromLevel2 = PercentTextOrZero(table, row, "Percent Increase From Quest 2");
    }
    levels.push_back(std::move(stats));
  }
  return levels;
}
}  // namespace

void PlayerConfig::UpdateCharacterControlLevelsFromCSV(const CsvTable& table) {
  // The new list is built in full while the old one is still being read, and replaces it only on
  // return. Old entries beyond the last accepted row are dropped.
  CharacterStatsForLevelControl = ReadLevels(table, false, CharacterStatsForLevelControl);
}

void PlayerConfig::UpdateCharacterAbLevelsFromCSV(const CsvTable& table) {
  CharacterStatsForLevelAB = ReadLevels(table, false, CharacterStatsForLevelAB);
}

void PlayerConfig::UpdateCharacterStatsForLevelRebalancedAB(const CsvTable& table) {
  // Passing true makes this import take the upgrade cost, required XP and percent increase from
  // the sheet as well.
  CharacterStatsForLevelRebalancedAB = ReadLevels(table, true, CharacterStatsForLevelRebalancedAB);
}

}  // namespace Quenzo
