#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/CsvTable.h"

namespace Quenzo {

// The balancing tables that can be imported from spreadsheets into the configuration.
enum class TableKind {
  EquipmentCoreStats,
  EquipmentDamageTypeStats,
  EquipmentOtherAttributeStats,
  EquipmentProjectileAttributeStats,
  EquipmentLevellingCosts,
  EquipmentLevellingBoosts,
  CharacterLevelsControl,
  CharacterLevelsAB,
  CharacterLevelsRebalanced,
};

// Command-line names of the kinds ("equipment-core-stats", ...).
std::optional<TableKind> ParseTableKind(const std::string& name);
std::vector<std::string> TableKindNames();
// The catalogue a kind imports into, by resource name.
std::string DefaultTargetAsset(TableKind kind);

// One design-time import: reads the table, applies it to the catalogue asset (a resource
// name under the content folder; the engine's resources are pointed at that folder, so
// this is for tools, not the running game) and writes every asset it changed back to its file,
// keeping the keys it does not set. A table with a malformed row is rejected whole:
// nothing is applied or written, and each bad row is reported with its line number.
struct TableImportRequest {
  TableKind Kind = TableKind::EquipmentCoreStats;
  std::string CsvText;
  std::string CsvName;  // names the table in messages
  std::filesystem::path ContentRoot;
  std::string TargetAsset;  // empty: DefaultTargetAsset
  std::string SkillsAsset = "skills/AllSkillsConfig-Control";
  bool Write = true;
};

struct TableImportResult {
  bool Succeeded = false;
  std::vector<CsvTable::RejectedRow> RejectedRows;
  // Cells that were skipped; the rest was imported, but the import is not clean.
  std::vector<CsvTable::BadCell> BadCells;
  std::vector<std::filesystem::path> WrittenFiles;
  std::string Error;
};

TableImportResult RunTableImport(const TableImportRequest& request);

// Removes the "<asset>.json.import" temporaries an import left when it was stopped between
// writing and renaming (each with a line); an import that writes does this first.
std::vector<std::filesystem::path> RemoveStaleImportFiles(const std::filesystem::path& contentRoot);

// The comma-separated setters, applied to one asset and written back.
enum class CommaListKind { CardBoosterCosts, CardSoftCurrencyCosts, ExtraBallCosts };
std::optional<CommaListKind> ParseCommaListKind(const std::string& name);
TableImportResult RunCommaListImport(CommaListKind kind, const std::string& values, const std::string& targetAsset,
                                     const std::filesystem::path& contentRoot, bool write = true);

}  // namespace Quenzo
