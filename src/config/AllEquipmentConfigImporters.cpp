// The spreadsheet importers of the equipment catalogue (design time only).
#include <charconv>
#include <cmath>
#include <limits>

#include "config/AllEquipmentConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/CsvTable.h"
#include "config/EquipmentConfig.h"
#include "config/ProjectileConfig.h"
#include "config/SkillElement.h"
#include "engine/core/Log.h"

namespace Quenzo {

namespace {
// One spreadsheet row being applied to the records it names.
struct RowContext {
  // For the core stats and projectile tables this is a plain EquipmentID; for the damage and
  // attribute tables it is a record's UniqueID, which already includes the tier.
  std::string uniqueID;
  std::string tier;
  // Both pointers are borrowed from the table being imported and are valid only while its row is
  // applied. Refused dereferences both, so a context that may refuse a cell needs them set.
  const CsvTable* table = nullptr;
  const CsvTable::Row* row = nullptr;

  std::string Prefix() const { return "[AllEquipmentConfig] '" + uniqueID + "' " + tier + ": "; }
  void Wrote(const std::string& field, const std::string& value) const {
    engine::Log::Info(Prefix() + field + " = " + value);
  }
  // A refused cell is reported twice, in the log under the record's prefix and on the table
  // against its row and column. It changes no field, so the caller's record keeps its earlier
  // value.
  void Refused(const std::string& column, const CsvTable::Value& cell) const {
    engine::Log::Error(Prefix() + "cannot read '" + column + "' from '" + CsvCells::Text(cell) + "'");
    table->ReportBadCell(*row, column, "cannot be read from '" + CsvCells::Text(cell) + "'");
  }
};

// Gives the shortest text that reads back as the same float, whatever the locale, so 0.15f logs as
// 0.15. That form fits well within 32 characters; a failed conversion would give an empty string.
std::string FloatText(float v) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// Writes `out` only when the cell exists and converts. A table without the column therefore leaves
// the stat alone silently, while an unreadable cell is reported and the old value stays.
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
  // The scan does not stop at a match: every record with the row's id and tier is updated, and a
  // later row for the same record overwrites what an earlier one set. A row that matches no record
  // changes nothing and logs nothing.
  for (size_t index = 0; index < table.Rows.size(); ++index) {
    const auto& row = table.Rows[index];
    const auto* tierCell = row.Find("Item Tier");
    if (!tierCell) {
      engine::Log::Error("Key Item Tier not found at: " + std::to_string(index));
      continue;
    }
    const auto tierText = CsvCells::Text(*tierCell);
    const auto tier = ParseEnum<ItemTier>(tierText);
    // A bad tier skips just this row, so the remaining rows are still imported.
    if (!tier) {
      engine::Log::Error("Cannot parse enum for: " + tierText);
      table.ReportBadCell(row, "Item Tier", "is no item tier: '" + tierText + "'");
      continue;
    }
    const auto* idCell = row.Find("Unique ID");
    RowContext ctx{idCell ? CsvCells::Text(*idCell) : std::string(), tierText, &table, &row};
    for (auto& record : records)
      if (record && key(*record) == ctx.uniqueID && record->ItemTier == *tier) apply(*record, row, ctx);
  }
}

// The two keys decide what a table's "Unique ID" column must contain. ByEquipmentID expects the id
// shared by the tiers of an item, with the tier cell choosing the record; ByUniqueID expects the
// combined id that UpdateCoreStatsFromCSV builds.
const std::string& ByEquipmentID(const EquipmentConfig& r) { return r.EquipmentID; }
const std::string& ByUniqueID(const EquipmentConfig& r) { return r.UniqueID; }

// The whole text must be a number: "12" gives 12, but "12.5" stops at the point and gives nothing,
// as do leading spaces, a leading plus sign and values outside the int range.
std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Same whole-text rule as ParseInt, with the point as decimal separator in any locale: "0.25" is
// read, "0,25" and "25%" are not.
std::optional<float> ParseFloat(const std::string& text) {
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The index here is also the row of the cost and boost tables, so the order must follow the
// ItemTier values. The strings must match the spreadsheet headers exactly; the cost table adds "
// Runes" or " Scrolls" to them.
constexpr const char* cTierColumns[cItemTierCount] = {"Common", "UnCommon", "Rare", "Legendary", "Epic"};
}  // namespace

// Run this before the damage type and attribute imports when ids are new or changed, because those
// find their records by the UniqueID written here. Matching uses EquipmentID, so rewriting
// UniqueID cannot disturb the search in progress.
void AllEquipmentConfig::UpdateCoreStatsFromCSV(const CsvTable& table) {
  ForEachRowRecord(table, AllEquipmentConfigs, ByEquipmentID,
                   [](EquipmentConfig& r, const CsvTable::Row& row, const RowContext& ctx) {
                     // Joins the id and tier name to tell the tiers of one item apart; for
                     // example, "helm" in a tier named Rare becomes "helm_Rare".
                     r.UniqueID = r.EquipmentID + "_" + EnumName(r.ItemTier);
                     ctx.Wrote("UniqueID", r.UniqueID);
                     SetPercent(row, ctx, "Health %", "HealthPercent", r.HealthPercent);
                     SetPercent(row, ctx, "Attack %", "AttackPercent", r.AttackPercent);
                     auto setWhole = [&](const char* column, const char* field, int& out) {
                       const auto* cell = row.Find(column);
                       if (!cell) return;
                       if (auto number = CsvCells::Number(*cell)) {
                         // A whole-number cell is taken as it is: through a float it could round past the range.
                         const auto* exact = std::get_if<int>(cell);
                         // Fractions are cut toward zero, so 12.9 becomes 12 and -3.7 becomes -3.
                         // The work is done in double because it holds every int exactly, which
                         // keeps the limit comparison below exact too.
                         const double whole = exact ? *exact : std::trunc(static_cast<double>(*number));
                         // The range is checked before the cast, since converting a NaN or an
                         // out-of-range double to int is undefined behaviour. Such a cell is
                         // reported and the stat keeps its value.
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

// Rows are matched by UniqueID and tier together, so the tier cell must agree with the tier of the
// record that the id names.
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

// Turns each positive count into one ExtraProjectileAttributes entry that points at the level 1
// ball of that skill, so `skills` must be loaded first. Entries follow the order of cBallColumns,
// not the column order of the sheet.
void AllEquipmentConfig::UpdateProjectileAttributeStats(const CsvTable& table, AllSkillsConfig& skills) {
  static constexpr std::pair<const char*, const char*> cBallColumns[] = {
      {"Standard Projectiles Attribute", "projectile-standard"}, {"Fire Projectiles Attribute", "projectile-fire"},
      {"Ghost Projectiles Attribute", "projectile-ghost"},       {"Bomb Projectiles Attribute", "projectile-bomb"},
      {"Freeze Projectiles Attribute", "projectile-freezeball"}, {"Ink Projectile Attribute", "projectile-ink"},
  };
  engine::Log::Error(std::to_string(table.Rows.size()) + " = Count");
  ForEachRowRecord(
      table, AllEquipmentConfigs, ByEquipmentID,
      [&](EquipmentConfig& r, const CsvTable::Row& row, const RowContext& ctx) {
        // Starting from an empty list makes a repeated import replace the entries instead of
        // adding them again. It also means a matched row with no counts removes the extra balls a
        // record had.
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
          attribute.ProjectileConfig =
              std::dynamic_pointer_cast<ProjectileConfig>(skills.GetSkillElementConfigLevelFromID(skillID, 1));
          if (!attribute.ProjectileConfig)
            engine::Log::Error(ctx.Prefix() + "'" + skillID + "' has no ball at level 1");
          ctx.Wrote(std::string("ExtraProjectileAttributes ") + skillID, std::to_string(attribute.ProjectileQuantity));
          r.ExtraProjectileAttributes.push_back(std::move(attribute));
        }
      });
}

// Rebuilds both cost tables from nothing. Rows are appended in sheet order and the position stands
// for target level - 2, so the sheet must list levels upward from 2: the third row's "Rare Runes"
// cell lands at index 2 and is the cost of reaching level 4.
void AllEquipmentConfig::UpdateEquipmentLevellingCostPerTier(const CsvTable& table) {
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

// Fills UpgradeBoostValuesPerLevel, one list per tier, in the same row order as the cost tables;
// UpgradeBoostPercentagesPerLevel is not written here. The column header is the bare tier name.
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
