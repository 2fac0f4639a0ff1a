/*
 * Serves the equipment catalogue: records by id and tier, stats and costs by level, weighted
 * random picks, and imports from spreadsheet tables. Level tables start at level 2, so entry 0
 * belongs to the step from 1 to 2, and the tables split by tier use the numeric tier as row. Init
 * must run before a draw over the whole catalogue, because it sums the weights that the draw uses.
 * Most importers pass through ForEachRowRecord, which pairs rows with records and hands each pair
 * to a lambda. The core import writes the UniqueID by which the damage type and other attribute
 * imports find their records.
 */
#include "config/AllEquipmentConfig.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "config/AllSkillsConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigFinder.h"
#include "config/ConfigMembers.h"
#include "config/CsvTable.h"
#include "config/EquipmentConfig.h"
#include "config/ProjectileConfig.h"
#include "config/ResourceConfig.h"
#include "config/SkillElement.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/QuenzoRandom.h"

namespace Quenzo {

namespace {
void LogMissingRecord(const std::string& id, ItemTier tier) {
  engine::Log::Error("[AllEquipmentConfig] No equipment with ID '" + id + "' and tier '" + EnumName(tier) + "'");
}

void LogNoLevelledValue(const std::string& id, int level, bool attack) {
  engine::Log::Error("[FIX] Item: " + id +
                     (attack ? " doesn't have levelled attack value setup for level: "
                             : " doesn't have levelled health value setup for level: ") +
                     std::to_string(level));
}

// Bounds-checked access that answers null instead of reading outside the table. The column is
// checked against its own row, so rows may differ in length. The pointer refers into the table and
// must not outlive a change to it.
template <class T>
const T* Cell(const std::vector<std::vector<T>>& table, int row, int column) {
  if (row < 0 || static_cast<size_t>(row) >= table.size()) return nullptr;
  if (column < 0 || static_cast<size_t>(column) >= table[row].size()) return nullptr;
  return &table[row][column];
}

// A caller's generator takes precedence, which lets the caller control the sequence; null falls
// back to the engine's shared one.
float Draw(QuenzoRandom* random, float total) {
  return random ? random->Range(0.0f, total) : engine::Random::Range(0.0f, total);
}

void LogShortfall(size_t found, int count) {
  engine::Log::Error("Could not get requested number of items: " + std::to_string(found) + " /" +
                     std::to_string(count));
}
}  // namespace

void AllEquipmentConfig::Init() { Init(ConfigFinder::Game()); }

void AllEquipmentConfig::Init(GameConfig* gameConfig) {
  // Summed from zero, so Init can be repeated. The total is a snapshot: after weights change, as
  // in UpdateCoreStatsFromCSV, Init must run again or whole-catalogue draws use the old sum.
  _totalEquipmentRarityWeight = 0;
  for (const auto& record : AllEquipmentConfigs)
    if (record) _totalEquipmentRarityWeight += record->RarityWeight;
  _gameConfig = gameConfig;
}

// Static, so it reaches the catalogue through the finder. White is the answer whenever the finder,
// the catalogue or the tier's settings are absent, so callers need no null test.
engine::Color AllEquipmentConfig::TierColourOf(ItemTier tier) {
  auto* finder = ConfigFinder::Instance();
  const auto* equipment = finder ? finder->AllEquipmentConfig() : nullptr;
  const auto* look = equipment ? equipment->GetItemTierUISettingsForTier(tier) : nullptr;
  return look ? look->TierColour : engine::Color::white;
}

// The result points to a member of this object, and null is left for a value outside the five
// tiers.
const ItemTierUISettings* AllEquipmentConfig::GetItemTierUISettingsForTier(ItemTier tier) const {
  switch (tier) {
    case ItemTier::Common:
      return &CommonTierUISettings;
    case ItemTier::Uncommon:
      return &UnCommonTierUISettings;
    case ItemTier::Rare:
      return &RareTierUISettings;
    case ItemTier::Legendary:
      return &LegendaryTierUISettings;
    case ItemTier::Epic:
      return &EpicTierUISettings;
  }
  return nullptr;
}

// Both id and tier must match, since the same EquipmentID can occur once per tier. The first match
// in list order wins. A miss is not logged here; the callers decide how to report it.
std::shared_ptr<EquipmentConfig> AllEquipmentConfig::GetEquipmentConfigFromID(const std::string& id,
                                                                              ItemTier tier) const {
  for (const auto& record : AllEquipmentConfigs)
    if (record && record->EquipmentID == id && record->ItemTier == tier) return record;
  return nullptr;
}

std::shared_ptr<ResourceConfig> AllEquipmentConfig::GetRequiredScrollResourceConfig(const std::string& equipmentID,
                                                                                    ItemTier tier) const {
  if (auto record = GetEquipmentConfigFromID(equipmentID, tier)) {
    // A type outside the three cases leaves the switch and reaches the same error line as a
    // missing record.
    switch (record->EquipmentType) {
      case EquipmentType::Helmet:
        return HelmetScrollResourceConfig;
      case EquipmentType::Armour:
        return ArmourScrollResourceConfig;
      case EquipmentType::BackPiece:
        return BackpieceScrollResourceConfig;
    }
  }
  engine::Log::Error("Unable to get required ResourceConfig for item: " + equipmentID);
  return nullptr;
}

// Shared by the attack and health getters. A missing record gives 0, while a level that is too
// high or has no table entry gives the plain value with an error line. For example, value 100 at
// level 3 with a boost of 0.25 reads column 1 and gives 125.
int AllEquipmentConfig::LevelledStat(const std::string& equipmentID, ItemTier tier, int level, bool attack) const {
  auto record = GetEquipmentConfigFromID(equipmentID, tier);
  if (!record) {
    LogMissingRecord(equipmentID, tier);
    return 0;
  }
  const int value = attack ? record->AttackValue : record->HealthValue;
  if (level > record->MaxItemLevel) {
    LogNoLevelledValue(equipmentID, level, attack);
    return value;
  }
  // Level 1 and anything below it carry no boost, and this exit also keeps the column index below
  // from going negative.
  if (level < 2) return value;
  const float* boost = Cell(UpgradeBoostValuesPerLevel, static_cast<int>(tier), level - 2);
  if (!boost) {
    LogNoLevelledValue(equipmentID, level, attack);
    return value;
  }
  // Single precision throughout, as the authored tables were balanced with.
  const float base = static_cast<float>(value);
  // The boost is a fraction of the base and is added on top, then the sum is rounded down: base 10
  // with boost 0.25 gives 12.5 and so 12.
  const float grown = *boost * base;
  return static_cast<int>(std::floor(grown + base));
}

int AllEquipmentConfig::GetLevelledAttackValue(const std::string& equipmentID, ItemTier tier, int level) const {
  return LevelledStat(equipmentID, tier, level, true);
}

int AllEquipmentConfig::GetLevelledHealthValue(const std::string& equipmentID, ItemTier tier, int level) const {
  return LevelledStat(equipmentID, tier, level, false);
}

// Differs from LevelledStat in two ways: one table serves all tiers, and its entry is added
// instead of multiplied. A value of 5 at level 3 with a second entry of 2 gives 7.
float AllEquipmentConfig::LevelledPercent(const std::string& equipmentID, ItemTier tier, int level, bool attack) const {
  auto record = GetEquipmentConfigFromID(equipmentID, tier);
  if (!record) {
    LogMissingRecord(equipmentID, tier);
    return 0;
  }
  const float value = attack ? record->AttackPercent : record->HealthPercent;
  // The test for level 2 or more must come before the cast. For level 1 the difference is -1,
  // which as size_t is huge and would report a missing value for an ordinary unlevelled item.
  if (level > record->MaxItemLevel ||
      (level >= 2 && static_cast<size_t>(level - 2) >= UpgradeBoostPercentagesPerLevel.size())) {
    LogNoLevelledValue(equipmentID, level, attack);
    return value;
  }
  if (level < 2) return value;
  return value + UpgradeBoostPercentagesPerLevel[level - 2];
}

float AllEquipmentConfig::GetLevelledAttackPercent(const std::string& equipmentID, ItemTier tier, int level) const {
  return LevelledPercent(equipmentID, tier, level, true);
}

float AllEquipmentConfig::GetLevelledHealthPerentage(const std::string& equipmentID, ItemTier tier, int level) const {
  return LevelledPercent(equipmentID, tier, level, false);
}

// The target is the level being reached, not the current one. With a row of 5, 10, 20, level 3
// costs 10, and level 9 lies past the end and repeats the last price, 20. Levels below 2 cost
// nothing, and so does a tier with no row or an empty one.
int AllEquipmentConfig::CostForLevel(const std::vector<std::vector<int>>& table, ItemTier tier, int targetLevel) const {
  if (targetLevel < 2) return 0;
  const int row = static_cast<int>(tier);
  if (const int* cost = Cell(table, row, targetLevel - 2)) return *cost;
  engine::Log::Info("[AllEquipmentConfig] Item cost for requested level doesn't exist, item at max level");
  if (row < 0 || static_cast<size_t>(row) >= table.size() || table[row].empty()) return 0;
  return table[row].back();
}

int AllEquipmentConfig::GetUpgradeRuneCostForLevel(ItemTier tier, int targetLevel) const {
  return CostForLevel(UpgradeRuneCostPerLevelUpgradeAB, tier, targetLevel);
}

int AllEquipmentConfig::GetUpgradeScrollCostForLevel(ItemTier tier, int targetLevel) const {
  return CostForLevel(UpgradeScrollCostPerLevelUpgradeAB, tier, targetLevel);
}

// Walks the steps with running totals and stops at the first one that is not fully paid. With rune
// costs 10, 20 and scroll costs 1, 2, an investment of 30 runes and 2 scrolls pays step one; step
// two needs 3 scrolls in total, so the level is 2. With 3 scrolls it would be 3, the highest these
// rows allow.
int AllEquipmentConfig::GetLevelForRuneAndScrollInvestment(ItemTier tier, int runes, int scrolls) const {
  const auto row = static_cast<size_t>(tier);
  if (row >= UpgradeRuneCostPerLevelUpgradeAB.size()) return 1;
  const auto& runeRow = UpgradeRuneCostPerLevelUpgradeAB[row];
  // Static so that the reference below can bind to a lasting empty row, without copying the real
  // one. A tier with no scroll row is then judged on runes alone.
  static const std::vector<int> cNoScrolls;
  const auto& scrollRow =
      row < UpgradeScrollCostPerLevelUpgradeAB.size() ? UpgradeScrollCostPerLevelUpgradeAB[row] : cNoScrolls;
  int runeSum = 0;
  int scrollSum = 0;
  for (size_t i = 0; i < runeRow.size(); ++i) {
    // Both costs of a step must be paid for the step to count.
    runeSum += runeRow[i];
    if (runes < runeSum) return static_cast<int>(i) + 1;
    // A scroll row shorter than the rune row counts as free for the remaining steps.
    scrollSum += i < scrollRow.size() ? scrollRow[i] : 0;
    if (scrolls < scrollSum) return static_cast<int>(i) + 1;
  }
  return static_cast<int>(runeRow.size()) + 1;
}

// Lays the weights end to end and returns the record whose stretch contains the draw. With weights
// 1, 3 and 6 the total is 10, and a draw of 3.5 passes 1 and stops at 4, the second record. Null
// results when the list has no records or the draw exceeds the sum of the weights.
std::shared_ptr<EquipmentConfig> AllEquipmentConfig::GetSingleWeightedEquipmentItem(QuenzoRandom* random) const {
  const float r = Draw(random, _totalEquipmentRarityWeight);
  float sum = 0;
  for (const auto& record : AllEquipmentConfigs) {
    if (!record) continue;
    sum += record->RarityWeight;
    // Inclusive, so that a draw equal to the total still lands on the last record.
    if (r <= sum) return record;
  }
  return nullptr;
}

// Draws repeatedly and discards repeats, so the result holds distinct records. The limit of ten
// draws ends the loop when the catalogue is too small or a few heavy records keep coming up;
// callers must therefore accept fewer items than they asked for.
std::vector<std::shared_ptr<EquipmentConfig>> AllEquipmentConfig::GetNumberOfWeightedRandomEquipment(
    int count, QuenzoRandom* random) const {
  std::vector<std::shared_ptr<EquipmentConfig>> kept;
  int draws = 0;
  do {
    auto record = GetSingleWeightedEquipmentItem(random);
    ++draws;
    // Compares pointers, not ids: two separate records with equal ids count as different items.
    if (record && std::find(kept.begin(), kept.end(), record) == kept.end()) kept.push_back(std::move(record));
  } while (static_cast<int>(kept.size()) < count && draws < 10);
  if (static_cast<int>(kept.size()) != count) LogShortfall(kept.size(), count);
  return kept;
}

std::shared_ptr<EquipmentConfig> AllEquipmentConfig::GetSingleWeightedEquipmentItemFromType(
    EquipmentType type, QuenzoRandom* random) const {
  // The total is computed here for the type alone, so this draw does not depend on Init. The
  // second loop must skip the same records as this one, or the weights and the total would no
  // longer agree.
  float total = 0;
  for (const auto& record : AllEquipmentConfigs)
    if (record && record->EquipmentType == type) total += record->RarityWeight;
  const float r = Draw(random, total);
  float sum = 0;
  for (const auto& record : AllEquipmentConfigs) {
    if (!record || record->EquipmentType != type) continue;
    sum += record->RarityWeight;
    if (r <= sum) return record;
  }
  return nullptr;
}

// Picks evenly within the tier; RarityWeight plays no part. When the tier has fewer records than
// requested, all of them are returned along with an error line.
std::vector<std::shared_ptr<EquipmentConfig>> AllEquipmentConfig::GetNumberOfEquipmentConfigsFromTier(ItemTier tier,
                                                                                                      int count) const {
  std::vector<std::shared_ptr<EquipmentConfig>> ofTier;
  for (const auto& record : AllEquipmentConfigs)
    if (record && record->ItemTier == tier) ofTier.push_back(record);
  if (static_cast<int>(ofTier.size()) < count) {
    engine::Log::Error("Not enough equipment of tier: " + EnumName(tier));
    return ofTier;
  }
  std::vector<std::shared_ptr<EquipmentConfig>> kept;
  // A positive count gets past the check above only if the tier has at least that many records, so
  // the list is not empty when an index is drawn. Repeats use up draws too, so ten attempts may
  // still fall short.
  for (int draws = 0; static_cast<int>(kept.size()) < count && draws < 10; ++draws) {
    const auto& record = ofTier[engine::Random::Range(0, static_cast<int>(ofTier.size()))];
    if (std::find(kept.begin(), kept.end(), record) == kept.end()) kept.push_back(record);
  }
  if (static_cast<int>(kept.size()) < count) LogShortfall(kept.size(), count);
  return kept;
}

void AllEquipmentConfig::LogRandomEquipmentItem() const {
  if (auto record = GetSingleWeightedEquipmentItem(nullptr))
    engine::Log::Error("Item '" + record->Name + "', Tier '" + EnumName(record->ItemTier) + "'");
}

std::shared_ptr<AllEquipmentConfig> AllEquipmentConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AllEquipmentConfig>(j);
}

// The spreadsheet importers of the equipment catalogue (design time only).

namespace {
// One spreadsheet row being applied to the records it names.
struct RowContext {
  std::string uniqueID;
  std::string tier;
  // Borrowed pointers to the table and row being walked; the context must not be kept after the
  // callback returns.
  const CsvTable* table = nullptr;
  const CsvTable::Row* row = nullptr;

  std::string Prefix() const { return "[AllEquipmentConfig] '" + uniqueID + "' " + tier + ": "; }
  void Wrote(const std::string& field, const std::string& value) const {
    engine::Log::Info(Prefix() + field + " = " + value);
  }
  void Refused(const std::string& column, const CsvTable::Value& cell) const {
    engine::Log::Error(Prefix() + "cannot read '" + column + "' from '" + CsvCells::Text(cell) + "'");
    table->ReportBadCell(*row, column, "cannot be read from '" + CsvCells::Text(cell) + "'");
  }
};

// Gives the shortest text that reads back as the same float, independent of locale. to_chars
// writes no terminating zero, so the string is built from the end pointer.
std::string FloatText(float v) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// Changes the target only when the cell exists and can be read. A sheet without the column leaves
// the old value silently; an unreadable cell leaves it too, but is reported. The column is the
// sheet's heading, and the field is merely the name used in the log.
void SetPercent(const CsvTable::Row& row, const RowContext& ctx, const char* column, const char* field, float& out) {
  const auto* cell = row.Find(column);
  if (!cell) return;
  if (auto value = CsvCells::Percent(*cell)) {
    out = *value;
    ctx.Wrote(field, FloatText(out));
  } else {
    ctx.Refused(column, *cell);
  }
}

// Applies `apply` to every record the row matches (by `key` of the record and the tier).
template <class Key, class Apply>
void ForEachRowRecord(const CsvTable& table, std::vector<std::shared_ptr<EquipmentConfig>>& records, Key key,
                      Apply apply) {
  for (size_t index = 0; index < table.Rows.size(); ++index) {
    const auto& row = table.Rows[index];
    // A record is identified by id and tier together, so a row whose tier is absent or unreadable
    // is reported and skipped, and the import goes on with the next row.
    const auto* tierCell = row.Find("Item Tier");
    if (!tierCell) {
      engine::Log::Error("Key Item Tier not found at: " + std::to_string(index));
      continue;
    }
    const auto tierText = CsvCells::Text(*tierCell);
    const auto tier = ParseEnum<ItemTier>(tierText);
    if (!tier) {
      engine::Log::Error("Cannot parse enum for: " + tierText);
      table.ReportBadCell(row, "Item Tier", "is no item tier: '" + tierText + "'");
      continue;
    }
    const auto* idCell = row.Find("Unique ID");
    RowContext ctx{idCell ? CsvCells::Text(*idCell) : std::string(), tierText, &table, &row};
    // There is no early exit: duplicates in the list all receive the row's values. The id compared
    // is the context's own copy, so a callback may rewrite the record's ids. A row that matches
    // nothing passes without a message.
    for (auto& record : records)
      if (record && key(*record) == ctx.uniqueID && record->ItemTier == *tier) apply(*record, row, ctx);
  }
}

// These two choose which id the sheet's Unique ID column is compared with: the bare equipment id,
// or the combined one that already includes the tier.
const std::string& ByEquipmentID(const EquipmentConfig& r) { return r.EquipmentID; }
const std::string& ByUniqueID(const EquipmentConfig& r) { return r.UniqueID; }

// The entire text must be the number. "12" is accepted, whereas "12.5", "+12", "12 " and an empty
// text are refused, as is a number outside the range of int.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Same full-text rule as ParseInt, with decimals and exponents allowed: "0.25" and "1e2" pass,
// "25%" does not.
std::optional<float> ParseFloat(const std::string& text) {
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The order must follow the numeric order of ItemTier, because the position here is the row that
// LevelledStat and CostForLevel later look up by tier. The spelling has to match the sheet
// headings.
constexpr const char* cTierColumns[cItemTierCount] = {"Common", "UnCommon", "Rare", "Legendary", "Epic"};
}  // namespace

void AllEquipmentConfig::UpdateCoreStatsFromCSV(const CsvTable& table) {
  ForEachRowRecord(table, AllEquipmentConfigs, ByEquipmentID,
                   [](EquipmentConfig& r, const CsvTable::Row& row, const RowContext& ctx) {
                     // Rebuilt from the equipment id, an underscore and the tier name.
                     // UpdateDamageTypeStats and UpdateOtherAttributeStats match on this value, so
                     // run this import before them when ids are new or have changed.
                     r.UniqueID = r.EquipmentID + "_" + EnumName(r.ItemTier);
                     ctx.Wrote("UniqueID", r.UniqueID);
                     SetPercent(row, ctx, "Health %", "HealthPercent", r.HealthPercent);
                     SetPercent(row, ctx, "Attack %", "AttackPercent", r.AttackPercent);
                     // Fractions are cut towards zero, so 12.9 becomes 12 and -12.9 becomes -12. A
                     // cell that is unreadable or out of range is reported and leaves the old
                     // value in place.
                     auto setWhole = [&](const char* column, const char* field, int& out) {
                       const auto* cell = row.Find(column);
                       if (!cell) return;
                       if (auto number = CsvCells::Number(*cell)) {
                         // A whole-number cell is taken as it is: through a float it could round past the range.
                         const auto* exact = std::get_if<int>(cell);
                         const double whole = exact ? *exact : std::trunc(static_cast<double>(*number));
                         // Checked before the cast, since converting a double that does not fit an
                         // int is undefined. The limits are exact because a double represents
                         // every 32-bit int.
                         if (!std::isfinite(whole) || whole < std::numeric_limits<int>::min() ||
                             whole > std::numeric_limits<int>::max()) {
                           ctx.table->ReportOutOfRange(*ctx.row, column, CsvCells::Text(*cell));
                           return;
                         }
                         out = static_cast<int>(whole);
                         ctx.Wrote(field, std::to_string(out));
                       } else {
                         ctx.Refused(column, *cell);
                       }
                     };
                     setWhole("Health Value", "HealthValue", r.HealthValue);
                     setWhole("Attack Value", "AttackValue", r.AttackValue);
                     if (const auto* cell = row.Find("Item Weight")) {
                       if (auto number = CsvCells::Number(*cell)) {
                         r.RarityWeight = *number;
                         ctx.Wrote("RarityWeight", FloatText(r.RarityWeight));
                       } else {
                         ctx.Refused("Item Weight", *cell);
                       }
                     }
                     if (const auto* cell = row.Find("Description")) {
                       r.Description = CsvCells::Text(*cell);
                       ctx.Wrote("Description", r.Description);
                     }
                     if (const auto* cell = row.Find("Item Name")) {
                       r.Name = CsvCells::Text(*cell);
                       ctx.Wrote("Name", r.Name);
                     }
                   });
}

// Matches by UniqueID, so the sheet must use the combined id, and its tier column must agree as
// well. Each boost is handled separately, and one bad cell does not stop the others.
void AllEquipmentConfig::UpdateDamageTypeStats(const CsvTable& table) {
  ForEachRowRecord(table, AllEquipmentConfigs, ByUniqueID,
                   [](EquipmentConfig& r, const CsvTable::Row& row, const RowContext& ctx) {
                     SetPercent(row, ctx, "Ink State Boost", "InkStateDamageBoost", r.InkStateDamageBoost);
                     SetPercent(row, ctx, "Fire State Boost", "FireStateDamageBoost", r.FireStateDamageBoost);
                     SetPercent(row, ctx, "Freeze State Boost", "FreezeStateDamageBoost", r.FreezeStateDamageBoost);
                     SetPercent(row, ctx, "Poison State Boost", "PoisonStateDamageBoost", r.PoisonStateDamageBoost);
                     SetPercent(row, ctx, "Water State Boost", "WaterStateDamageBoost", r.WaterStateDamageBoost);
                   });
}

void AllEquipmentConfig::UpdateOtherAttributeStats(const CsvTable& table) {
  ForEachRowRecord(
      table, AllEquipmentConfigs, ByUniqueID, [](EquipmentConfig& r, const CsvTable::Row& row, const RowContext& ctx) {
        SetPercent(row, ctx, "Critical Chance", "CriticalHitPercentageChance", r.CriticalHitPercentageChance);
        SetPercent(row, ctx, "Critical Multiplier", "CriticalHitPercentageMultiplier",
                   r.CriticalHitPercentageMultiplier);
      });
}

void AllEquipmentConfig::UpdateProjectileAttributeStats(const CsvTable& table, AllSkillsConfig& skills) {
  // Pairs each sheet heading with the id of the skill that supplies the ball. The text must match
  // the heading exactly, including the singular in the ink column.
  static constexpr std::pair<const char*, const char*> cBallColumns[] = {
      {"Standard Projectiles Attribute", "projectile-standard"}, {"Fire Projectiles Attribute", "projectile-fire"},
      {"Ghost Projectiles Attribute", "projectile-ghost"},       {"Bomb Projectiles Attribute", "projectile-bomb"},
      {"Freeze Projectiles Attribute", "projectile-freezeball"}, {"Ink Projectile Attribute", "projectile-ink"},
  };
  engine::Log::Error(std::to_string(table.Rows.size()) + " = Count");
  ForEachRowRecord(
      table, AllEquipmentConfigs, ByEquipmentID,
      [&](EquipmentConfig& r, const CsvTable::Row& row, const RowContext& ctx) {
        // The list is rebuilt from the row, so repeating an import replaces the entries instead of
        // adding to them, and a row with no amounts leaves the record without extras.
        r.ExtraProjectileAttributes.clear();
        for (const auto& [column, skillID] : cBallColumns) {
          const auto* cell = row.Find(column);
          if (!cell) continue;
          // Empty and 0 mean no extra balls of that kind.
          if (!CsvCells::IsWholeNumber(*cell)) {
            if (!CsvCells::Text(*cell).empty()) ctx.Refused(column, *cell);
            continue;
          }
          if (std::get<int>(*cell) <= 0) continue;
          EquipmentConfig::ProjectileAttribute attribute;
          attribute.ProjectileQuantity = std::get<int>(*cell);
          // The cast gives null both when the skill is not found as a config and when it is not a
          // projectile. The entry is still stored with its quantity, so readers of the list must
          // test the pointer.
          attribute.ProjectileConfig =
              std::dynamic_pointer_cast<ProjectileConfig>(skills.GetSkillElementConfigLevelFromID(skillID, 1));
          if (!attribute.ProjectileConfig)
            engine::Log::Error(ctx.Prefix() + "'" + skillID + "' has no ball at level 1");
          ctx.Wrote(std::string("ExtraProjectileAttributes ") + skillID, std::to_string(attribute.ProjectileQuantity));
          r.ExtraProjectileAttributes.push_back(std::move(attribute));
        }
      });
}

// Replaces both cost tables. The order of the sheet's rows is the order of the levels, since no
// level column is read: with all cells filled, the first row is the cost of reaching level 2 and
// the third that of level 4.
void AllEquipmentConfig::UpdateEquipmentLevellingCostPerTier(const CsvTable& table) {
  // Creates one empty row per tier up front, which makes the index by tier below valid even when
  // the sheet has no rows.
  UpgradeRuneCostPerLevelUpgradeAB.assign(cItemTierCount, {});
  UpgradeScrollCostPerLevelUpgradeAB.assign(cItemTierCount, {});
  auto append = [&table](const CsvTable::Row& row, const std::string& column, std::vector<int>& out) {
    const auto* cell = row.Find(column);
    if (!cell) return;
    if (auto value = ParseInt(CsvCells::Text(*cell))) {
      out.push_back(*value);
    } else {
      engine::Log::Error("Cannot parse int for: " + CsvCells::Text(*cell));
      table.ReportBadCell(row, column, "is not a whole number: '" + CsvCells::Text(*cell) + "'");
    }
  };
  for (const auto& row : table.Rows) {
    for (int tier = 0; tier < cItemTierCount; ++tier) {
      append(row, std::string(cTierColumns[tier]) + " Runes", UpgradeRuneCostPerLevelUpgradeAB[tier]);
      append(row, std::string(cTierColumns[tier]) + " Scrolls", UpgradeScrollCostPerLevelUpgradeAB[tier]);
    }
  }
}

// Fills the table that LevelledStat multiplies by, not UpgradeBoostPercentagesPerLevel, which
// stays untouched. Cells are fractions, so 0.25 means a quarter more. As with the costs, sheet
// order is level order, starting at level 2.
void AllEquipmentConfig::UpdateEquipmentLevellingBoostPercentagesPerTier(const CsvTable& table) {
  UpgradeBoostValuesPerLevel.assign(cItemTierCount, {});
  for (const auto& row : table.Rows) {
    for (int tier = 0; tier < cItemTierCount; ++tier) {
      const auto* cell = row.Find(cTierColumns[tier]);
      if (!cell) continue;
      if (auto value = ParseFloat(CsvCells::Text(*cell))) {
        UpgradeBoostValuesPerLevel[tier].push_back(*value);
      } else {
        engine::Log::Error("Cannot parse float for: " + CsvCells::Text(*cell));
        table.ReportBadCell(row, cTierColumns[tier], "is not a number: '" + CsvCells::Text(*cell) + "'");
      }
    }
  }
}

}  // namespace Quenzo
