/*
 * Answers what a character level brings (stats, skills, abilities) from tables in which row 0
 * stands for level 1, and imports those tables from spreadsheets. Init stores the game, skill and
 * ability configurations the queries rely on; without them the control table is used, no skills
 * are offered and abilities come from the catalogue ConfigFinder gives. Stats and abilities go
 * through LevelTableInUse, so both follow the same table. The importers replace a table as a whole
 * but carry over values its sheet does not supply.
 */
#include "config/PlayerConfig.h"

#include <charconv>
#include <string_view>

#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigFinder.h"
#include "config/ConfigMembers.h"
#include "config/CsvTable.h"
#include "config/GameConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

namespace {

// The root's catalogue unless one was given: nothing in the game hands the player configuration
// its catalogue, and the level rows would then name no ability at all.
AllAbilitiesConfig* PlayerLevelAbilityCatalogue(AllAbilitiesConfig* given) {
  return given ? given : ConfigFinder::Abilities();
}

}  // namespace

void PlayerConfig::Init() { Init(ConfigFinder::Game(), ConfigFinder::Skills(), ConfigFinder::Abilities()); }

// Keeps plain pointers without owning them, so the three objects must outlive this one or be
// replaced by another Init.
void PlayerConfig::Init(GameConfig* gameConfig, AllSkillsConfig* skills, AllAbilitiesConfig* abilities) {
  _gameConfig = gameConfig;
  _allSkillsConfig = skills;
  _allAbilitiesConfig = abilities;
  // Without a catalogue there is nothing to check the rows against; the pointers above are already
  // stored by then.
  if (!abilities) return;
  // A level row naming an ability nobody has would grant nothing when the player reaches it.
  const std::pair<const char*, const std::vector<CharacterLevelStats>*> tables[] = {
      {"CharacterStatsForLevelControl", &CharacterStatsForLevelControl},
      {"CharacterStatsForLevelAB", &CharacterStatsForLevelAB},
      {"CharacterStatsForLevelRebalancedAB", &CharacterStatsForLevelRebalancedAB}};
  // Checks all three tables, not just the one in use, and only reports: a row with an unknown
  // ability stays as it is. An empty ID means the level grants none.
  for (const auto& [field, table] : tables)
    for (size_t i = 0; i < table->size(); ++i) {
      const std::string& id = (*table)[i].AbilityID;
      if (!id.empty() && !abilities->GetAbilityConfigFromID(id))
        engine::Log::Error("[PlayerConfig] '" + name() + "' field '" + field + "[" + std::to_string(i) +
                           "].AbilityID': no ability has the id '" + id + "'");
    }
}

// The flag is read on each call, so a change in the game configuration takes effect at once,
// including on the maximum level. The reference points to a member table and goes stale when an
// import replaces it.
const std::vector<CharacterLevelStats>& PlayerConfig::LevelTableInUse() const {
  const bool manual = _gameConfig ? _gameConfig->CharacterManualLevelUpTab : false;
  return manual ? CharacterStatsForLevelRebalancedAB : CharacterStatsForLevelControl;
}

int PlayerConfig::GetMaxLevelForCharacter() const { return static_cast<int>(LevelTableInUse().size()); }

CharacterLevelStats PlayerConfig::GetCharacterLevelStatsForLevel(int level) const {
  const auto& table = LevelTableInUse();
  if (table.empty()) {
    engine::Log::Error("[PlayerConfig] The character-level table is empty");
    return {};
  }
  // With 10 rows, level 0 is raised to 1 and gives row 0, level 10 gives row 9, and level 11 is
  // logged and also gives row 9. An empty table has to be ruled out first, as neither lookup would
  // have a row.
  if (level <= static_cast<int>(table.size())) return table[std::max(level, 1) - 1];
  engine::Log::Error("That level exceeds the max: " + std::to_string(level));
  return table.back();
}

std::vector<std::shared_ptr<SkillConfig>> PlayerConfig::GetAllSkillsAvailableAtCharacterLevel(int) const {
  if (!_allSkillsConfig) return {};
  return _allSkillsConfig->AllSkillConfigs();
}

std::vector<std::shared_ptr<SkillConfig>> PlayerConfig::GetAllAvailableSkillConfigsAtCharacterLevel(
    int level, float currentHealth, int maxHealth) const {
  // An exact comparison: 99.9 of 100 health is not full, and one-time consumables are then still
  // offered.
  const bool atFullHealth = currentHealth == static_cast<float>(maxHealth);
  const auto copy = GetAllSkillsAvailableAtCharacterLevel(level);
  if (copy.empty()) {
    engine::Log::Error("[FIX] No skills available at level: " + std::to_string(level));
    return {};
  }
  std::vector<std::shared_ptr<SkillConfig>> available;
  for (const auto& skill : copy) {
    if (!skill) continue;
    // The catalogue pointer needs no check here, because without it the list above would be empty
    // and the method would have returned.
    for (const auto& catalogueSkill : _allSkillsConfig->AllSkillConfigs()) {
      if (!catalogueSkill || catalogueSkill->UniqueID != skill->UniqueID) continue;
      if (atFullHealth && AllSkillsConfig::ItemConfigIsOneTimeConsumable(catalogueSkill.get())) continue;
      available.push_back(catalogueSkill);
    }
  }
  if (available.empty()) {
    engine::Log::Error("[FIX] No skills bundles available at level: " + std::to_string(level));
    return {};
  }
  return available;
}

// Logs when the level names an ability that cannot be found, where
// GetNewAbilityGrantedAtCharacterLevel gives null without a message of its own. A level that names
// none gives null quietly in both.
std::shared_ptr<AbilityConfig> PlayerConfig::AbilityNamedAtLevel(int level) const {
  const auto stats = GetCharacterLevelStatsForLevel(level);
  if (stats.AbilityID.empty()) return nullptr;
  auto* catalogue = PlayerLevelAbilityCatalogue(_allAbilitiesConfig);
  auto ability = catalogue ? catalogue->GetAbilityConfigFromID(stats.AbilityID) : nullptr;
  if (!ability) engine::Log::Error("Ability not found with ID: " + stats.AbilityID);
  return ability;
}

// Turns a list of due abilities into a single grant. With several due, the error is logged and the
// first is still granted; the others are dropped.
std::pair<bool, std::shared_ptr<AbilityConfig>> PlayerConfig::ReportAbilitiesDue(
    const std::vector<std::shared_ptr<AbilityConfig>>& due) const {
  if (due.size() > 1)
    engine::Log::Error("More than one ability available to grant for Character Level, this should not happen");
  if (due.empty()) return {false, nullptr};
  return {true, due.front()};
}

std::shared_ptr<AbilityConfig> PlayerConfig::GetNewAbilityGrantedAtCharacterLevel(int characterLevel) const {
  const auto stats = GetCharacterLevelStatsForLevel(characterLevel);
  auto* catalogue = PlayerLevelAbilityCatalogue(_allAbilitiesConfig);
  if (stats.AbilityID.empty() || !catalogue) return nullptr;
  return catalogue->GetAbilityConfigFromID(stats.AbilityID);
}

const std::vector<std::shared_ptr<SkillConfig>>* PlayerConfig::GetSkillsUnlockedAtCharacterLevel(int level) const {
  // The test for levels below 1 comes first, since a negative level cast to size_t would become
  // huge. Unlike the stats lookup, a level outside the table gives null and is not clamped. The
  // returned pointer leads into the member table.
  if (level < 1 || static_cast<size_t>(level) > CharacterSkillsPerLevelWithLegacyAB.size()) return nullptr;
  return &CharacterSkillsPerLevelWithLegacyAB[level - 1];
}

std::shared_ptr<PlayerConfig> PlayerConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<PlayerConfig>(j);
}

// The spreadsheet importers of the character-level tables (design time only).

namespace {
int WholeOrZero(const CsvTable& table, const CsvTable::Row& row, const char* column) {
  const auto* cell = row.Find(column);
  if (!cell) return 0;
  // This test has to come before std::get<int>, which throws when the cell holds another type. A
  // missing cell gives 0 silently, a wrong one gives 0 with a report.
  if (CsvCells::IsWholeNumber(*cell)) return std::get<int>(*cell);
  table.ReportBadCell(row, column, "is not a whole number: '" + CsvCells::Text(*cell) + "'");
  return 0;
}

// "15%" gives 15: the text loses its last character and is read as a whole number.
int PercentTextOrZero(const CsvTable& table, const CsvTable::Row& row, const char* column) {
  const auto* cell = row.Find(column);
  if (!cell) return 0;
  // Only text is accepted: a cell read as the number 15 is reported and gives 0.
  const auto* text = std::get_if<std::string>(cell);
  if (!text) {
    table.ReportBadCell(row, column, "is not a percent text: '" + CsvCells::Text(*cell) + "'");
    return 0;
  }
  std::string_view digits = *text;
  auto trim = [&digits] {
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
  };
  trim();
  // A blank cell counts as 0 without a report. It also has to leave here, because removing a
  // character from an empty view is undefined.
  if (digits.empty()) return 0;
  digits.remove_suffix(1);
  // The second trim handles a space before the sign: "15 %" becomes "15 " and then "15".
  trim();
  int value = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The number must use up all the remaining text, so "1x%" is reported and not read as 1. A lone
  // "%" leaves nothing to parse and is reported too.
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
    if (!row.Find("Character Level")) {
      const auto* level = row.Find("Level");
      engine::Log::Error("Cannot parse level for: " + (level ? CsvCells::Text(*level) : std::string()));
      continue;
    }
    // Old values are matched by the number of levels read so far, not by the sheet's level number.
    // A skipped row does not advance it: if the second of three rows is skipped, the third starts
    // from the old second level.
    CharacterLevelStats stats = levels.size() < previous.size() ? previous[levels.size()] : CharacterLevelStats{};
    // Health, attack and ability quantity are overwritten even when their cell is missing, in
    // which case they become 0.
    stats.Health = WholeOrZero(table, row, "Health");
    stats.Attack = WholeOrZero(table, row, "Attack");
    stats.AbilityQuantity = WholeOrZero(table, row, "Ability Quantity");
    // A missing or non-text cell leaves the ability ID carried over from the previous table.
    const auto* ability = row.Find("Ability ID");
    if (const auto* text = ability ? std::get_if<std::string>(ability) : nullptr)
      stats.AbilityID = *text;
    else if (ability)
      table.ReportBadCell(row, "Ability ID", "is not a text: '" + CsvCells::Text(*ability) + "'");
    // Only the rebalanced import reads these columns; for the other two the carried-over values
    // stay.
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
  // The old table serves as `previous` while the new one is built, and is replaced only once
  // reading is done. A sheet with fewer usable rows shortens the table and with it the number of
  // levels.
  CharacterStatsForLevelControl = ReadLevels(table, false, CharacterStatsForLevelControl);
}

void PlayerConfig::UpdateCharacterAbLevelsFromCSV(const CsvTable& table) {
  CharacterStatsForLevelAB = ReadLevels(table, false, CharacterStatsForLevelAB);
}

void PlayerConfig::UpdateCharacterStatsForLevelRebalancedAB(const CsvTable& table) {
  CharacterStatsForLevelRebalancedAB = ReadLevels(table, true, CharacterStatsForLevelRebalancedAB);
}

}  // namespace Quenzo
