/*
 * Imports balancing tables and comma-separated lists into configuration assets. Input is checked
 * first, then the content root is set, the target asset is loaded and changed in memory, and the
 * result is checked again before any asset file is touched. Writing has two stages: StageWrite
 * renders each asset to text, and WriteAll puts the texts on disk through temporaries. The
 * outcome, including skipped cells and the files replaced, is gathered in one TableImportResult
 * passed along the way. Without the write flag the same steps run but stop before staging.
 */
#include "config/TableImport.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string_view>

#include "config/AllEquipmentConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigJsonTree.h"
#include "config/ConfigMembers.h"
#include "config/EquipmentConfig.h"
#include "config/PlayerConfig.h"
#include "config/PlayerLoadoutBoosterConfig.h"
#include "config/ProjectileConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Quenzo {

namespace {
// A vector rather than a map, so TableKindNames lists the names in this order.
const std::vector<std::pair<std::string, TableKind>>& KindTable() {
  static const std::vector<std::pair<std::string, TableKind>> kinds = {
      {"equipment-core-stats", TableKind::EquipmentCoreStats},
      {"equipment-damage-type-stats", TableKind::EquipmentDamageTypeStats},
      {"equipment-other-attribute-stats", TableKind::EquipmentOtherAttributeStats},
      {"equipment-projectile-attribute-stats", TableKind::EquipmentProjectileAttributeStats},
      {"equipment-levelling-costs", TableKind::EquipmentLevellingCosts},
      {"equipment-levelling-boosts", TableKind::EquipmentLevellingBoosts},
      {"character-levels-control", TableKind::CharacterLevelsControl},
      {"character-levels-ab", TableKind::CharacterLevelsAB},
      {"character-levels-rebalanced", TableKind::CharacterLevelsRebalanced},
  };
  return kinds;
}

// Defined by exclusion: a new kind counts as equipment unless it is added here. The answer picks
// both the default target and the branch taken in RunTableImport.
bool IsEquipmentKind(TableKind kind) {
  return kind != TableKind::CharacterLevelsControl && kind != TableKind::CharacterLevelsAB &&
         kind != TableKind::CharacterLevelsRebalanced;
}

// One rendered file waiting for WriteAll; the path is the final destination, with a symlink
// already resolved.
struct PendingWrite {
  std::filesystem::path path;
  std::string text;
};

// Renders the asset into the text of its file through its member table, keeping keys the
// table does not know and the order of those it does. Nothing is written yet.
template <class T>
bool StageWrite(const T& asset, std::vector<PendingWrite>& pending, TableImportResult& result) {
  // On failure the reason goes into result.Error and false is returned; entries staged earlier
  // stay in the list, unwritten.
  auto path = engine::Resources::Resolve(asset.name());
  if (!path) {
    result.Error = "no file for asset '" + asset.name() + "'";
    return false;
  }
  auto text = engine::ReadTextFile(*path);
  if (!text) {
    result.Error = "cannot read '" + path->string() + "'";
    return false;
  }
  nlohmann::ordered_json json;
  try {
    json = nlohmann::ordered_json::parse(*text);
  } catch (const std::exception& e) {
    result.Error = "malformed JSON in '" + path->string() + "': " + e.what();
    return false;
  }
  // The file's present content is the base and the member values are laid over it, which is why
  // the file had to be read and parsed first.
  ConfigJson::WriteMembers(asset, json);
  std::error_code ec;
  // A symlinked asset is written through to its target, not replaced by a file.
  if (std::filesystem::is_symlink(*path, ec)) path = std::filesystem::canonical(*path, ec);
  // One error code serves both calls: if is_symlink fails it returns false, canonical is skipped,
  // and the error is still caught here.
  if (ec) {
    result.Error = "cannot follow '" + path->string() + "': " + ec.message();
    return false;
  }
  pending.push_back({*path, json.dump(2) + "\n"});
  return true;
}

// Writes every staged file to a temporary beside it and renames them only once all were
// written, so an import changes all of its files or none.
bool WriteAll(const std::vector<PendingWrite>& pending, TableImportResult& result) {
  std::vector<std::filesystem::path> temporaries;
  // Takes the index of the first temporary that still exists. A failed write passes 0; a failed
  // rename at index 2 of 5 passes 2, since 0 and 1 have already been renamed.
  auto removeTemporaries = [&temporaries](size_t from) {
    for (size_t i = from; i < temporaries.size(); ++i) {
      std::error_code ignored;
      std::filesystem::remove(temporaries[i], ignored);
    }
  };
  for (const auto& write : pending) {
    auto temporary = write.path;
    // Appended to the whole file name, so "a.json" becomes "a.json.import", the pattern
    // RemoveStaleImportFiles looks for. Staying in the same folder lets the rename replace the
    // target directly instead of copying.
    temporary += ".import";
    if (!engine::WriteFileAtomic(temporary, write.text)) {
      result.Error = "cannot write '" + temporary.string() + "'; nothing was imported";
      engine::Log::Error("[TableImport] " + result.Error);
      removeTemporaries(0);
      return false;
    }
    temporaries.push_back(temporary);
  }
  // Each pending entry added exactly one temporary above, so index i means the same file in both
  // lists.
  for (size_t i = 0; i < pending.size(); ++i) {
    std::error_code ec;
    std::filesystem::rename(temporaries[i], pending[i].path, ec);
    if (ec) {
      result.Error = "cannot replace '" + pending[i].path.string() + "': " + ec.message();
      engine::Log::Error("[TableImport] " + result.Error);
      removeTemporaries(i);
      return false;
    }
    // Added after the rename succeeded, so even after an error the list holds just the files that
    // were replaced.
    result.WrittenFiles.push_back(pending[i].path);
  }
  return true;
}

// The single-asset case; WriteAll is not reached when staging fails.
template <class T>
bool WriteBack(const T& asset, TableImportResult& result) {
  std::vector<PendingWrite> pending;
  return StageWrite(asset, pending, result) && WriteAll(pending, result);
}

// Loads a fresh copy of the content, so an import sees the files as they are now.
void UseContent(const std::filesystem::path& root) { engine::Resources::SetContentRoot(root); }
}  // namespace

// The match is exact and case-sensitive; an unknown name gives nullopt.
std::optional<TableKind> ParseTableKind(const std::string& name) {
  for (const auto& [n, kind] : KindTable())
    if (n == name) return kind;
  return std::nullopt;
}

std::vector<std::string> TableKindNames() {
  std::vector<std::string> names;
  for (const auto& entry : KindTable()) names.push_back(entry.first);
  return names;
}

std::string DefaultTargetAsset(TableKind kind) {
  return IsEquipmentKind(kind) ? "equipment/AllEquipmentConfig" : "player/PlayerConfig";
}

namespace {
// The columns each kind needs; without one the import would reset what it holds.
std::vector<std::string> RequiredColumns(TableKind kind) {
  // Compared with the table's headings character by character, so the capital C in "UnCommon"
  // matters. The costs kind joins each tier with two suffixes, giving ten columns from "Common
  // Runes" to "Epic Scrolls".
  static const char* const cTiers[] = {"Common", "UnCommon", "Rare", "Legendary", "Epic"};
  std::vector<std::string> columns;
  switch (kind) {
    case TableKind::EquipmentLevellingCosts:
      for (const char* tier : cTiers) {
        columns.push_back(std::string(tier) + " Runes");
        columns.push_back(std::string(tier) + " Scrolls");
      }
      return columns;
    case TableKind::EquipmentLevellingBoosts:
      return {std::begin(cTiers), std::end(cTiers)};
    case TableKind::CharacterLevelsControl:
    case TableKind::CharacterLevelsAB:
      return {"Character Level", "Health", "Attack", "Ability ID", "Ability Quantity"};
    case TableKind::CharacterLevelsRebalanced:
      return {"Character Level",  "Health",       "Attack",       "Ability ID",
              "Ability Quantity", "Upgrade Cost", "XP For Level", "Percent Increase From Quest 2"};
    // The four equipment stats kinds land here: the two columns named are demanded, and other
    // missing columns do not stop the import.
    default:
      return {"Unique ID", "Item Tier"};
  }
}

// Why the table must not be imported at all, or empty when it may be.
std::string DataLossReason(const CsvTable& table, TableKind kind) {
  if (table.Rows.empty()) return "the table has no rows";
  for (const auto& column : RequiredColumns(kind))
    if (std::find(table.Columns.begin(), table.Columns.end(), column) == table.Columns.end())
      return "the table has no column '" + column + "'";
  return {};
}

// A column none of whose cells could be read, or empty.
std::string AllBadColumn(const CsvTable& table) {
  // Compares the bad cells of a column with the rows where the column is found: 3 bad out of 3
  // reports it, 2 out of 3 does not. A column without bad cells is never considered. If several
  // qualify, the first by name is returned, as the map is sorted.
  std::map<std::string, size_t> badPerColumn;
  for (const auto& cell : table.BadCells) ++badPerColumn[cell.Column];
  for (const auto& [column, count] : badPerColumn) {
    size_t present = 0;
    for (const auto& row : table.Rows) present += row.Find(column) ? 1 : 0;
    if (count >= present) return column;
  }
  return {};
}
}  // namespace

std::vector<std::filesystem::path> RemoveStaleImportFiles(const std::filesystem::path& contentRoot) {
  std::vector<std::filesystem::path> removed;
  std::error_code ec;
  // The error_code forms keep a missing or unreadable folder from throwing; the walk then ends and
  // what was removed so far is returned. For the same reason the loop uses increment(ec) instead
  // of ++.
  for (auto it = std::filesystem::recursive_directory_iterator(contentRoot, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    const auto& path = it->path();
    // Both extensions must match: "a.json.import" has the stem "a.json" and qualifies, while
    // "notes.import" is left alone.
    if (!it->is_regular_file(ec) || path.extension() != ".import" || path.stem().extension() != ".json") continue;
    std::error_code removeError;
    if (std::filesystem::remove(path, removeError)) {
      engine::Log::Warning("[TableImport] Removed '" + path.string() + "', left by an import that did not finish");
      removed.push_back(path);
    } else {
      engine::Log::Error("[TableImport] Cannot remove '" + path.string() +
                         "', left by an import that did not finish: " + removeError.message());
    }
  }
  return removed;
}

TableImportResult RunTableImport(const TableImportRequest& request) {
  TableImportResult result;
  // Runs before the table is looked at, so leftovers go even if this import is then refused. A
  // trial run deletes nothing.
  if (request.Write) RemoveStaleImportFiles(request.ContentRoot);
  const auto table = CsvTable::Parse(request.CsvText, request.CsvName);
  // Returns before UseContent, so a rejected table leaves the engine's content root as it was.
  if (!table.Rejected.empty()) {
    result.RejectedRows = table.Rejected;
    result.Error = std::to_string(table.Rejected.size()) + " malformed row(s); nothing was imported";
    return result;
  }
  if (auto reason = DataLossReason(table, request.Kind); !reason.empty()) {
    result.Error = reason + "; nothing was imported";
    engine::Log::Error("[TableImport] " + request.CsvName + ": " + result.Error);
    return result;
  }
  // Called after the update, so it judges the table in the state the update left it; the asset in
  // memory has changed by then, but no asset file has. A single out-of-range cell refuses the
  // import, with a message that starts like "stats.csv:4:3:", whereas other bad cells refuse it
  // when they fill a whole column.
  auto refuseAllBad = [&] {
    if (const auto& cell = table.OutOfRange) {
      result.Error = request.CsvName + ":" + std::to_string(cell->LineNumber) + ":" +
                     std::to_string(cell->ColumnNumber) + ": '" + cell->Column + "' " + cell->Reason +
                     "; nothing was imported";
      engine::Log::Error("[TableImport] " + result.Error);
      return true;
    }
    const auto column = AllBadColumn(table);
    if (column.empty()) return false;
    result.Error = "no cell of column '" + column + "' could be read; nothing was imported";
    engine::Log::Error("[TableImport] " + request.CsvName + ": " + result.Error);
    return true;
  };
  // Must come before the first LoadConfigAsset, which would otherwise not look in the requested
  // folder.
  UseContent(request.ContentRoot);
  const std::string target = request.TargetAsset.empty() ? DefaultTargetAsset(request.Kind) : request.TargetAsset;

  if (!IsEquipmentKind(request.Kind)) {
    auto player = LoadConfigAsset<PlayerConfig>(target);
    if (!player) {
      result.Error = "cannot load '" + target + "'";
      return result;
    }
    // The kind matches exactly one of these three tests, because IsEquipmentKind has ruled out the
    // rest.
    if (request.Kind == TableKind::CharacterLevelsControl) player->UpdateCharacterControlLevelsFromCSV(table);
    if (request.Kind == TableKind::CharacterLevelsAB) player->UpdateCharacterAbLevelsFromCSV(table);
    if (request.Kind == TableKind::CharacterLevelsRebalanced) player->UpdateCharacterStatsForLevelRebalancedAB(table);
    result.BadCells = table.BadCells;
    if (refuseAllBad()) return result;
    // A trial run succeeds here without calling WriteBack, so WrittenFiles stays empty.
    result.Succeeded = !request.Write || WriteBack(*player, result);
    return result;
  }

  auto equipment = LoadConfigAsset<AllEquipmentConfig>(target);
  if (!equipment) {
    result.Error = "cannot load '" + target + "'";
    return result;
  }
  // Decides which files are written at the end: true for the file of each equipment record, false
  // for the catalogue's own file. The two levelling kinds change values held by the catalogue and
  // clear it. A new kind must set it to match what its update changes, or the change is not saved.
  bool recordsChanged = true;
  switch (request.Kind) {
    case TableKind::EquipmentCoreStats:
      equipment->UpdateCoreStatsFromCSV(table);
      break;
    case TableKind::EquipmentDamageTypeStats:
      equipment->UpdateDamageTypeStats(table);
      break;
    case TableKind::EquipmentOtherAttributeStats:
      equipment->UpdateOtherAttributeStats(table);
      break;
    case TableKind::EquipmentProjectileAttributeStats: {
      auto skills = LoadConfigAsset<AllSkillsConfig>(request.SkillsAsset);
      if (!skills) {
        result.Error = "cannot load '" + request.SkillsAsset + "'";
        return result;
      }
      skills->Init(nullptr, nullptr);
      equipment->UpdateProjectileAttributeStats(table, *skills);
      break;
    }
    case TableKind::EquipmentLevellingCosts:
      equipment->UpdateEquipmentLevellingCostPerTier(table);
      recordsChanged = false;
      break;
    case TableKind::EquipmentLevellingBoosts:
      equipment->UpdateEquipmentLevellingBoostPercentagesPerTier(table);
      recordsChanged = false;
      break;
    default:
      break;
  }
  // Copied before the check so that the caller gets the skipped cells on refusal as well.
  result.BadCells = table.BadCells;
  if (refuseAllBad()) return result;
  if (!request.Write) {
    result.Succeeded = true;
    return result;
  }
  if (recordsChanged) {
    std::vector<PendingWrite> pending;
    // Every non-null record is staged, including those the table does not mention, so all of them
    // appear in WrittenFiles. Staging finishes before WriteAll starts: if the seventh of ten
    // records has no file, none of the ten is touched.
    for (const auto& record : equipment->AllEquipmentConfigs)
      if (record && !StageWrite(*record, pending, result)) return result;
    if (!WriteAll(pending, result)) return result;
  } else if (!WriteBack(*equipment, result)) {
    return result;
  }
  result.Succeeded = true;
  return result;
}

std::optional<CommaListKind> ParseCommaListKind(const std::string& name) {
  if (name == "card-booster-costs") return CommaListKind::CardBoosterCosts;
  if (name == "card-soft-currency-costs") return CommaListKind::CardSoftCurrencyCosts;
  if (name == "extra-ball-costs") return CommaListKind::ExtraBallCosts;
  return std::nullopt;
}

namespace {
// The list's values that are not whole numbers, each logged with its position.
std::vector<CsvTable::BadCell> BadListValues(const std::string& values, const std::string& targetAsset) {
  // Checks without changing anything: "10, x" yields one entry, for position 2, whose reason
  // quotes 'x' with the space trimmed.
  std::vector<CsvTable::BadCell> bad;
  int position = 1;
  size_t start = 0;
  // The <= lets an empty last piece be seen: for "5," the second pass starts at 2, equal to the
  // size, and reports value 2 as bad. An empty string gives one bad piece. After the last piece
  // start is size + 1, which ends the loop.
  while (start <= values.size()) {
    size_t comma = values.find(',', start);
    if (comma == std::string::npos) comma = values.size();
    std::string_view piece(values.data() + start, comma - start);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what refuses "12a"
    // and "3.5". A number too large for int sets ec, and a leading plus is not accepted, but "-4"
    // is.
    if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) {
      const std::string reason = "is not a whole number: '" + std::string(piece) + "'";
      engine::Log::Error("[TableImport] " + targetAsset + ": value " + std::to_string(position) + " " + reason);
      // The list counts as a single line, so the line is 1 and the column is the value's position,
      // from 1.
      bad.push_back({1, position, "value " + std::to_string(position), reason});
    }
    ++position;
    start = comma + 1;
  }
  return bad;
}
}  // namespace

TableImportResult RunCommaListImport(CommaListKind kind, const std::string& values, const std::string& targetAsset,
                                     const std::filesystem::path& contentRoot, bool write) {
  TableImportResult result;
  if (write) RemoveStaleImportFiles(contentRoot);
  result.BadCells = BadListValues(values, targetAsset);
  // Commas plus one equals the number of pieces BadListValues walks. "a,b" has 2 pieces, both bad,
  // and is refused; "a,5" goes on with one bad value reported.
  const size_t pieces = static_cast<size_t>(std::count(values.begin(), values.end(), ',')) + 1;
  if (result.BadCells.size() >= pieces) {
    result.Error = "the list holds no whole number; nothing was imported";
    engine::Log::Error("[TableImport] " + targetAsset + ": " + result.Error);
    return result;
  }
  UseContent(contentRoot);
  // This kind lives in a different asset class, so it is finished here; the two card kinds share
  // the code below.
  if (kind == CommaListKind::ExtraBallCosts) {
    auto booster = LoadConfigAsset<PlayerLoadoutBoosterConfig>(targetAsset);
    if (!booster) {
      result.Error = "cannot load '" + targetAsset + "'";
      return result;
    }
    // The setter gets the whole original string, not the trimmed pieces, even when some values
    // were reported as bad.
    booster->SetExtraBallCostsPerLevelFromCommaString(values);
    result.Succeeded = !write || WriteBack(*booster, result);
    return result;
  }
  auto card = LoadConfigAsset<CardConfig>(targetAsset);
  if (!card) {
    result.Error = "cannot load '" + targetAsset + "'";
    return result;
  }
  if (kind == CommaListKind::CardBoosterCosts)
    card->SetBoosterCardUnlockRequirementsFromCommaSeperatedString(values);
  else
    card->SetSoftCurrencyUnlockRequirementsFromCommaSeperatedString(values);
  // Succeeded can be true while BadCells is not empty, so a caller has to look at both.
  result.Succeeded = !write || WriteBack(*card, result);
  return result;
}

}  // namespace Quenzo
