/*
 * Brings a stored save into the form the current data classes read, working on the texts kept in
 * PlayerPrefs. A single legacy record is split into separate parts, and the equipment and
 * experience steps then work on those parts, so the split has to come before them. Marker keys
 * record that a step is done, because the version a save was first played with stays old for good.
 * The changes are gathered in PlayerPrefs and saved together at the end.
 */
#include "shell/boot/SaveDataMigrator.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

#include "analytics/AnalyticsService.h"
#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "config/PlayerConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ClientPlayerInfo.h"
#include "data/EntityRecords.h"
#include "data/JsonReadError.h"
#include "data/LegacySaveData.h"
#include "data/StoredText.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace Quenzo {

using namespace ClientServerShared;
using engine::Log;
using engine::PlayerPrefs;

namespace {

// The mere presence of one of these keys means that the tutorial was seen; the legacy split turns
// them into flags in the general data and deletes them.
constexpr std::string_view cTutorialHeldAbility = "held-ability-tutorial";
constexpr std::string_view cTutorialJoystick = "JoystickTutorial";
constexpr std::string_view cTutorialEquipment = "EquipmentTutorial";
constexpr std::string_view cTutorialEquipmentChestKey = "EquipmentChestKeyTutorial";

// The records' ordered maps cannot be copy-assigned; they are rebuilt.
template <class Map>
void Copy(Map& to, const Map& from) {
  to = Map(from.begin(), from.end());
}

bool Has(std::string_view key) { return PlayerPrefs::HasKey(std::string(key)); }
void Put(std::string_view key, const std::string& text) { PlayerPrefs::SetString(std::string(key), text); }

// Versions count as old when they do not parse; the thresholds compare as the stored
// versions always did (single precision, widened for the later two).
bool BelowSingle(const Text& version, float threshold) {
  auto v = SaveDataMigrator::ParseVersion(version.value_or(""));
  return !v || *v < threshold;
}

// The widening matters right at a threshold: "1.4" is about 1.39999998 in single precision and
// counts as below 1.4, while "1.22" is about 1.22000003 and does not count as below 1.22.
bool BelowDouble(const Text& version, double threshold) {
  auto v = SaveDataMigrator::ParseVersion(version.value_or(""));
  return !v || static_cast<double>(*v) < threshold;
}

// Returns null for unreadable text after logging the reason; the callers decide what becomes of
// the stored text.
std::shared_ptr<LegacySaveData> ReadLegacy(const std::string& text) {
  try {
    return LegacySaveData::FromJson(text);
  } catch (const JsonReadError& e) {
    Log::Error(std::string("[SaveDataMigrator] The legacy save could not be read: ") + e.what());
    return nullptr;
  }
}

// Null stands for both a missing and an unreadable part, so callers skip their step in either case
// and leave the stored text alone.
template <class T>
std::shared_ptr<T> ReadPart(std::string_view key) {
  const std::string text = StoredText(key);
  if (text.empty()) return nullptr;
  try {
    return T::FromJson(text);
  } catch (const JsonReadError&) {
    // Loading keeps an unreadable part aside; nothing to migrate in it.
    return nullptr;
  }
}

// Reads the leading dotted numbers and stops at the first thing that does not fit: "1.12.3" gives
// 1, 12, 3 and "1.4b2" gives 1, 4. Text that does not start with a number gives an empty list.
std::vector<int> VersionNumbers(std::string_view text) {
  std::vector<int> parts;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    int n = 0;
    auto [next, ec] = std::from_chars(p, end, n);
    if (ec != std::errc()) break;
    parts.push_back(n);
    p = next;
    if (p < end && *p == '.')
      ++p;
    else
      break;
  }
  return parts;
}

}  // namespace

// The whole text must be one number. "1.4" parses, but "1.4.2" leaves ".2" over and gives nothing,
// as does empty text; the threshold checks then treat such a version as old.
std::optional<float> SaveDataMigrator::ParseVersion(std::string_view version) {
  float value = 0;
  const char* end = version.data() + version.size();
  auto [next, ec] = std::from_chars(version.data(), end, value);
  if (ec != std::errc() || next != end) return std::nullopt;
  return value;
}

// Compares number by number, not as decimals, so "1.10" is newer than "1.9". Missing numbers count
// as 0, which makes "1.4" and "1.4.0" equal. If either side has no leading number the answer is
// false, and no copy is set aside.
bool SaveDataMigrator::IsNewerVersion(std::string_view saved, std::string_view running) {
  const auto a = VersionNumbers(saved);
  const auto b = VersionNumbers(running);
  if (a.empty() || b.empty()) return false;
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const int x = i < a.size() ? a[i] : 0;
    const int y = i < b.size() ? b[i] : 0;
    if (x != y) return x > y;
  }
  return false;
}

void SaveDataMigrator::CheckForMigrations() {
  Log::Info("Checking for needed migrations..");
  // Has to run first, since the steps below may rewrite the very parts it copies.
  KeepNewerVersionSaveAside();
  if (Has(cLegacyKey)) {
    if (MigrateCharacterLevels()) MigrateLegacySaveSystem();
  } else {
    Log::Info(" > No legacy save data found in playerprefs");
  }
  CheckForEquipmentUniqueIDMigration();
  CheckForCharacterXPMigration();
  // Every migration lands in one atomic write of the store.
  if (!PlayerPrefs::Save()) Log::Error("[SaveDataMigrator] The migrated save could not be written to disk");
}

// A new save has nothing to convert, yet a first version such as "1.5.2" does not parse as one
// number and would count as old. The markers keep both later steps away from it.
void SaveDataMigrator::MarkMigrationsDoneForNewSave() {
  Put(cEquipmentUniqueIDMigrationKey, "true");
  Put(cXPMigrationKey, "true");
}

// The version in the general part decides for all the parts. They are copied as raw text, so even
// a part this version cannot parse is preserved.
void SaveDataMigrator::KeepNewerVersionSaveAside() {
  auto general = ReadPart<PlayerGeneralData>(ClientPlayerData::cPlayerGeneralDataPrefsKey);
  if (!general || !IsNewerVersion(general->Version.value_or(""), engine::Application::version())) return;
  const std::string_view keys[] = {
      ClientPlayerData::cPlayerGeneralDataPrefsKey,     ClientPlayerData::cPlayerEquipmentDataPrefsKey,
      ClientPlayerData::cPlayerActiveQuestDataPrefsKey, ClientPlayerData::cPlayerQuestHistoryDataPrefsKey,
      ClientPlayerData::cPlayerCurrencyDataPrefsKey,    ClientEntityData::cEntityProfilePrefsKey};
  // Stays false when every copy already exists, so the error is logged only on a start that really
  // sets something aside.
  bool kept = false;
  for (auto key : keys) {
    const std::string text = StoredText(key);
    if (text.empty()) continue;
    // The first copy is the newer build's own; later starts of this build leave it alone.
    const std::string aside = std::string(key) + std::string(cNewerVersionSuffix);
    if (Has(aside)) continue;
    Put(aside, text);
    kept = true;
  }
  if (kept)
    Log::Error(
        fmt::format("[SaveDataMigrator] The save was written by version {} (this is {}); a copy is kept under "
                    "the '{}' keys and this version plays on with what it can read",
                    general->Version.value_or(""), engine::Application::version(), cNewerVersionSuffix));
}

// Returns true only when a readable legacy record is still under its key and no general part
// exists, which is what MigrateLegacySaveSystem relies on. In the other cases the text is set
// aside before its key is deleted, so the record is not tried again at the next start.
bool SaveDataMigrator::MigrateCharacterLevels() {
  const std::string text = StoredText(cLegacyKey);
  auto legacy = ReadLegacy(text);
  if (!legacy) {
    const std::string aside = KeepStoredTextAside(cLegacyKey, text);
    PlayerPrefs::DeleteKey(std::string(cLegacyKey));
    Log::Error("[SaveDataMigrator] The legacy save is kept under '" + aside + "' and was not migrated");
    return false;
  }
  if (Has(ClientPlayerData::cPlayerGeneralDataPrefsKey)) {
    // Current parts are always newer than a legacy record: splitting it would overwrite them.
    const std::string aside = KeepStoredTextAside(cLegacyKey, text);
    PlayerPrefs::DeleteKey(std::string(cLegacyKey));
    Log::Error("[SaveDataMigrator] A legacy save was found beside the current save; it is kept under '" + aside +
               "' and the current save is used");
    return false;
  }
  if (BelowSingle(legacy->FirstTimeAppVersion, 1.15f)) {
    const int old = legacy->CharacterLevel;
    const int completed = static_cast<int>(legacy->QuestHistory.size());
    if (old != completed) {
      legacy->CharacterLevel = completed + 1;
      // The corrected record goes back under its key because MigrateLegacySaveSystem reads the
      // stored text again and does not see this object.
      Put(cLegacyKey, legacy->ToJson());
      AnalyticsService::TrackMigratedCharacterLevel(old, legacy->CharacterLevel);
      Log::Info(fmt::format("Migrated character level from '{0}' to '{1}'", old, legacy->CharacterLevel));
    }
  }
  return true;
}

// Spreads the legacy record over the general, currency, equipment, active quest and history parts.
// A field not assigned here keeps the default of its new class, so a value still needed from the
// old record must be copied before the key is deleted at the end.
void SaveDataMigrator::MigrateLegacySaveSystem() {
  Log::Info("Migrating legacy data..");
  auto legacy = ReadLegacy(StoredText(cLegacyKey));
  if (!legacy) return;
  const LegacySaveData& l = *legacy;

  PlayerGeneralData general;
  general.HasStartedGame = true;
  general.Version = l.Version;
  general.FirstTimeAppVersion = l.FirstTimeAppVersion;
  general.CharacterLevel = l.CharacterLevel;
  Copy(general.OwnedAbilities, l.OwnedAbilities);
  Copy(general.Resources, l.Resources);
  general.InOverworld = l.InOverworld;
  general.InQuest = l.InQuest;
  general.LastStartedQuestID = l.LastStartedQuestID;
  general.QuestViewingIndex = l.QuestViewingIndex;
  Copy(general.StoreItemRVAwardedCountForDay, l.StoreItemRVAwardedCountForDay);
  general.DaysSinceEpochOnLastSave = l.DaysSinceEpochOnLastSave;
  general.StoreChestOpenedCount = l.StoreChestOpenedCount;
  general.ClaimableLevelRewards = l.ClaimableLevelRewards;
  general.ClaimedLevelRewards = l.ClaimedLevelRewards;
  // Health is worked out from the character level, which MigrateCharacterLevels may just have
  // corrected. Without a player config it keeps its default.
  if (auto* player = ConfigFinder::Player())
    general.CharacterHealth = static_cast<float>(player->GetCharacterLevelStatsForLevel(l.CharacterLevel).Health);
  // The flags must be read before the loop below deletes the keys they come from.
  general.AimingTutorialViewed = Has(cTutorialHeldAbility);
  general.JoystickTutorialViewed = Has(cTutorialJoystick);
  general.EquipmentTutorialViewed = Has(cTutorialEquipment) || Has(cTutorialEquipmentChestKey);
  for (auto key : {cTutorialHeldAbility, cTutorialJoystick, cTutorialEquipment, cTutorialEquipmentChestKey})
    PlayerPrefs::DeleteKey(std::string(key));
  Put(ClientPlayerData::cPlayerGeneralDataPrefsKey, general.ToJson());

  PlayerCurrencyData currency;
  currency.SoftCurrency = l.SoftCurrency;
  currency.HardCurrency = l.HardCurrency;
  Put(ClientPlayerData::cPlayerCurrencyDataPrefsKey, currency.ToJson());

  PlayerEquipmentData equipment;
  // Entries are carried over with their IDs as they stand; the unique ID step, which runs after
  // this one, converts them for saves first played on an old version.
  equipment.OwnedEquipment = l.OwnedEquipmentV3;
  equipment.EquippedItems = l.EquippedItemsV2;
  Put(ClientPlayerData::cPlayerEquipmentDataPrefsKey, equipment.ToJson());

  PlayerActiveQuestData active;
  active.QuestProgressData = l.QuestProgressData;
  active.ActiveEquipableSkills = l.ActiveEquipableSkills;
  active.EquipedProjectiles = l.EquipedProjectiles;
  active.CurrentLevelID = l.CurrentLevelID;
  active.CurrentLevelSectionID = l.CurrentLevelSectionID;
  active.CompletedLevelSections = l.CompletedLevelSections;
  active.NumberOfTimesRevivedDuringCurrentQuest = l.NumberOfTimesRevivedDuringCurrentQuest;
  active.BricksBrokenInQuest = l.BricksBrokenInQuest;
  active.CurrentPointsThisLevelAttempt = l.CurrentPointsThisLevelAttempt;
  active.FurthestLevelReachedInCurrentQuest = l.FurthestLevelReachedInCurrentQuest;
  active.CharacterLocalPositionInSectionX = l.CharacterLocalPositionInSectionX;
  active.CharacterLocalPositionInSectionZ = l.CharacterLocalPositionInSectionZ;
  active.CharacterAngle = l.CharacterAngle;
  Put(ClientPlayerData::cPlayerActiveQuestDataPrefsKey, active.ToJson());

  PlayerQuestHistoryData history;
  Copy(history.QuestHistory, l.QuestHistory);
  Copy(history.LevelData, l.LevelData);
  Put(ClientPlayerData::cPlayerQuestHistoryDataPrefsKey, history.ToJson());

  // The entity profile takes nothing from the legacy record and starts from its defaults.
  Put(ClientEntityData::cEntityProfilePrefsKey, ProfileEntityData().ToJson());
  Log::Info(" > Migrated successfully!");
  // If the key stayed, the next start would find it beside the new general part and report it as a
  // stray legacy save.
  PlayerPrefs::DeleteKey(std::string(cLegacyKey));
}

void SaveDataMigrator::CheckForEquipmentUniqueIDMigration() {
  auto general = ReadPart<PlayerGeneralData>(ClientPlayerData::cPlayerGeneralDataPrefsKey);
  if (!general) return;
  // The first version never moves past the threshold, so the marker alone stops an old save from
  // being converted again at each start.
  if (BelowDouble(general->FirstTimeAppVersion, 1.22) && !Has(cEquipmentUniqueIDMigrationKey))
    MigrateEquipmentFromLegacy();
}

void SaveDataMigrator::MigrateEquipmentFromLegacy() {
  Log::Info("Migrating character equipment unique IDs..");
  if (auto equipment = ReadPart<PlayerEquipmentData>(ClientPlayerData::cPlayerEquipmentDataPrefsKey)) {
    auto* finder = ConfigFinder::Instance();
    auto* catalogue = finder ? finder->AllEquipmentConfig() : nullptr;
    auto migrate = [&](std::vector<CharacterEquipmentData>& entries) {
      for (auto& entry : entries) {
        const std::string oldId = entry.ItemUniqueID.value_or("");
        // Until now the unique ID field held the equipment's own ID, so that value, together with
        // the tier, finds the config. An entry without a match, or any entry when there is no
        // catalogue, is logged and left as it was.
        auto config = catalogue ? catalogue->GetEquipmentConfigFromID(oldId, entry.ItemTier) : nullptr;
        if (!config) {
          Log::Error("Cannot migrate equipment with ID: " + oldId);
          continue;
        }
        // The old value moves to the equipment ID and the config's unique ID takes its place.
        // After this the field no longer holds the key used for the lookup, which is why the step
        // must not be repeated.
        entry.EquipmentID = oldId;
        entry.ItemUniqueID = config->UniqueID;
      }
    };
    // Owned and equipped items are separate lists with entries of their own, so both need
    // converting to keep their IDs in step.
    migrate(equipment->OwnedEquipment);
    migrate(equipment->EquippedItems);
    Put(ClientPlayerData::cPlayerEquipmentDataPrefsKey, equipment->ToJson());
    Log::Info("Migrated character equipment unique IDs");
  }
  Put(cEquipmentUniqueIDMigrationKey, "true");
}

// Gives an old save the total experience that its character level stands for. The marker is set
// whenever the general part could be read, even if the version needed no conversion.
void SaveDataMigrator::CheckForCharacterXPMigration() {
  auto general = ReadPart<PlayerGeneralData>(ClientPlayerData::cPlayerGeneralDataPrefsKey);
  if (!general) return;
  if (BelowDouble(general->FirstTimeAppVersion, 1.4) && !Has(cXPMigrationKey)) {
    Log::Info("Migrating character XP..");
    int total = 0;
    if (auto* player = ConfigFinder::Player()) {
      const auto& table = player->CharacterStatsForLevelRebalancedAB;
      // The last usable row is capped by the table: level 12 with 10 rows stops at row 9. An empty
      // table gives -1, so the loop does not run and the total stays 0.
      const int last = std::min<int>(general->CharacterLevel, static_cast<int>(table.size()) - 1);
      if (last < general->CharacterLevel)
        Log::Error(
            fmt::format("[SaveDataMigrator] Character level {} is past the level table; experience counted "
                        "up to level {}",
                        general->CharacterLevel, last));
      // Row 0 is left out and the current level's row is counted. If rows 1 to 3 ask for 0, 100
      // and 250, a level 3 character gets 350.
      for (int level = 1; level <= last; ++level) total += table[level].XPRequiredForLevel;
    }
    general->TotalXPGained = total;
    Put(ClientPlayerData::cPlayerGeneralDataPrefsKey, general->ToJson());
    Log::Info("Migrated character xp");
  }
  Put(cXPMigrationKey, "true");
}

}  // namespace Quenzo
