#pragma once
// Brings save data of earlier versions up to date in the preferences store before the save
// parts are loaded: the single legacy record is split into the current parts, equipment
// entries get separate unique and catalogue ids, and the total experience is rebuilt from
// the character level. Each runs at most once per save. A save this build cannot read, or
// one written by a newer build, is kept aside under another key and never overwritten.
#include <optional>
#include <string>
#include <string_view>

namespace Quenzo {

class SaveDataMigrator {
 public:
  static constexpr std::string_view cLegacyKey = "entitydata";
  static constexpr std::string_view cEquipmentUniqueIDMigrationKey = "PlayerEquipmentUniqueIDMigration";
  static constexpr std::string_view cXPMigrationKey = "PlayerXPMigration";
  // Parts written by a newer build are copied under their key plus this before this build
  // touches them.
  static constexpr std::string_view cNewerVersionSuffix = ".newer";

  SaveDataMigrator() = delete;

  static void CheckForMigrations();
  // A new save needs none of the migrations: marks them as done so that a later start does
  // not mistake this build's version text for an old one.
  static void MarkMigrationsDoneForNewSave();

  // The version as the migration tests read it; none when it does not parse.
  static std::optional<float> ParseVersion(std::string_view version);
  // True when `saved` is a later dotted version ("1.19.2") than `running`.
  static bool IsNewerVersion(std::string_view saved, std::string_view running);

 private:
  static void KeepNewerVersionSaveAside();
  static bool MigrateCharacterLevels();
  static void MigrateLegacySaveSystem();
  static void CheckForEquipmentUniqueIDMigration();
  static void MigrateEquipmentFromLegacy();
  static void CheckForCharacterXPMigration();
};

}  // namespace Quenzo
