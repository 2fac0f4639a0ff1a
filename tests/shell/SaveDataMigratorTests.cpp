/*
 * Checks what SaveDataMigrator does at start-up with stores written by other builds. Tests fill
 * PlayerPrefs with JSON, run CheckForMigrations and read the stored parts back. A legacy save, one
 * record under a single key, is split into the current parts; later migrations of equipment ids
 * and experience then depend on the first version played and on marker keys. Saves that cannot be
 * read, that sit beside a current save or that come from a newer build are kept under a suffixed
 * key. The check runs at each start, so several tests call it twice to show that the second run
 * changes nothing.
 */
#include <gtest/gtest.h>

#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "data/ClientPlayerData.h"
#include "data/LegacySaveData.h"
#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "shell/boot/SaveDataMigrator.h"

namespace Quenzo {
namespace {

using namespace ClientServerShared;
using engine::PlayerPrefs;

class SaveDataMigration : public ::testing::Test {
 protected:
  void SetUp() override { engine::Application::SetPlaying(true); }

  static void StoreLegacy(const LegacySaveData& legacy) {
    PlayerPrefs::SetString(std::string(SaveDataMigrator::cLegacyKey), legacy.ToJson());
  }
  static void StoreGeneral(const std::string& firstVersion, int level = 1) {
    PlayerGeneralData general;
    general.FirstTimeAppVersion = firstVersion;
    general.CharacterLevel = level;
    // The 7 is a telltale: rebuilding the experience from the level replaces it, so a 7 read back
    // means that migration did not run.
    general.TotalXPGained = 7;
    PlayerPrefs::SetString(std::string(ClientPlayerData::cPlayerGeneralDataPrefsKey), general.ToJson());
  }
  static std::shared_ptr<PlayerGeneralData> General() { return ClientPlayerData::GetPlayerGeneralDataFromStorage(); }
  static bool Has(std::string_view key) { return PlayerPrefs::HasKey(std::string(key)); }

  engine::Harness harness;
};

TEST_F(SaveDataMigration, ALegacySaveIsSplitIntoTheCurrentPartsOnce) {
  LegacySaveData legacy;
  legacy.FirstTimeAppVersion = "1.2";
  // Level 2 with one completed quest already fits the rule of completed quests plus one, so the
  // level correction leaves it at 2 and the health and experience checks below can count on that.
  legacy.CharacterLevel = 2;
  legacy.QuestHistory["quest-1"] = std::make_shared<CompletedQuestData>();
  legacy.SoftCurrency = 340;
  legacy.HardCurrency = 12;
  legacy.InQuest = true;
  legacy.LastStartedQuestID = "quest-2";
  legacy.Resources["rune"] = 5;
  legacy.BricksBrokenInQuest = 31;
  legacy.OwnedEquipmentV3 = {CharacterEquipmentData{"seed-1", "helmet-leather", "", 3, ItemTier::Common}};
  legacy.QuestProgressData = std::make_shared<QuestProgressData>();
  legacy.QuestProgressData->QuestID = "quest-2";
  legacy.QuestProgressData->CurrentLevel = 2;
  StoreLegacy(legacy);
  // This tutorial flag was a key of its own. It moves into the general part as
  // EquipmentTutorialViewed and the key goes; the joystick flag has no key here and so stays
  // false.
  PlayerPrefs::SetString("EquipmentChestKeyTutorial", "1");

  SaveDataMigrator::CheckForMigrations();

  EXPECT_FALSE(Has("entitydata"));
  EXPECT_FALSE(Has("EquipmentChestKeyTutorial"));
  for (auto key : {"playergeneraldata", "playercurrencydata", "playerequipmentdata", "playeractivequestdata",
                   "playerquesthistorydata", "profileentitydata"})
    EXPECT_TRUE(Has(key)) << key;
  auto general = General();
  EXPECT_TRUE(general->HasStartedGame);
  EXPECT_TRUE(general->InQuest);
  EXPECT_EQ(general->LastStartedQuestID, "quest-2");
  EXPECT_EQ(general->Resources.at("rune"), 5);
  EXPECT_TRUE(general->EquipmentTutorialViewed);
  EXPECT_FALSE(general->JoystickTutorialViewed);
  // The legacy record above sets no health, so the expected value is the one the config gives for
  // level 2.
  EXPECT_EQ(general->CharacterHealth, ConfigFinder::Player()->GetCharacterLevelStatsForLevel(2).Health);
  EXPECT_EQ(ClientPlayerData::GetPlayerCurrencyDataFromStorage()->SoftCurrency, 340);
  EXPECT_EQ(ClientPlayerData::GetPlayerCurrencyDataFromStorage()->HardCurrency, 12);
  auto active = ClientPlayerData::GetPlayerActiveQuestDataFromStorage();
  EXPECT_EQ(active->BricksBrokenInQuest, 31);
  ASSERT_NE(active->QuestProgressData, nullptr);
  EXPECT_EQ(active->QuestProgressData->CurrentLevel, 2);
  EXPECT_EQ(ClientPlayerData::GetPlayerQuestHistoryDataFromStorage()->QuestHistory.size(), 1u);
  // The old version also gets the equipment ids split and the experience rebuilt.
  auto equipment = ClientPlayerData::GetPlayerEquipmentDataFromStorage();
  ASSERT_EQ(equipment->OwnedEquipment.size(), 1u);
  EXPECT_EQ(equipment->OwnedEquipment[0].EquipmentID, "helmet-leather");
  // The unique id is rebuilt from the equipment id and the tier, joined by an underscore.
  EXPECT_EQ(equipment->OwnedEquipment[0].ItemUniqueID, "helmet-leather_Common");
  const auto& table = ConfigFinder::Player()->CharacterStatsForLevelRebalancedAB;
  // The table is indexed by level and entry 0 is left out, so level 2 adds up the entries for
  // levels 1 and 2.
  EXPECT_EQ(general->TotalXPGained, table[1].XPRequiredForLevel + table[2].XPRequiredForLevel);

  // Played on and started again: nothing is migrated a second time.
  general->TotalXPGained = 999;
  PlayerPrefs::SetString("playergeneraldata", general->ToJson());
  SaveDataMigrator::CheckForMigrations();
  // The first version is still 1.2, which alone would call for a rebuild; the marker from the
  // first run is what keeps the 999.
  EXPECT_EQ(General()->TotalXPGained, 999);
  EXPECT_EQ(ClientPlayerData::GetPlayerEquipmentDataFromStorage()->OwnedEquipment[0].EquipmentID, "helmet-leather");
}

TEST_F(SaveDataMigration, TheLegacyCharacterLevelBecomesCompletedQuestsPlusOneUnlessItAlreadyEqualsThem) {
  struct Case {
    const char* version;
    int level;
    int completed;
    int expected;
  };
  // One quest at level 1 already equals the count, so it stays 1 instead of becoming 2. Level 7
  // with two quests becomes 3. A version that is no number is treated as old, and 1.15 is recent
  // enough to keep its level.
  for (const Case& c : {Case{"1.1", 1, 1, 1}, Case{"1.1", 7, 2, 3}, Case{"garbled", 5, 0, 1}, Case{"1.15", 7, 2, 7}}) {
    // Without this the save and markers of the previous case would remain, and a legacy save
    // beside a current one is set aside, not migrated.
    PlayerPrefs::DeleteAll();
    LegacySaveData legacy;
    legacy.FirstTimeAppVersion = c.version;
    legacy.CharacterLevel = c.level;
    for (int i = 0; i < c.completed; ++i)
      legacy.QuestHistory["q" + std::to_string(i)] = std::make_shared<CompletedQuestData>();
    StoreLegacy(legacy);
    SaveDataMigrator::CheckForMigrations();
    EXPECT_EQ(General()->CharacterLevel, c.expected) << c.version << " level " << c.level;
  }
}

TEST_F(SaveDataMigration, TheLaterMigrationsRunByFirstVersionAndLeaveAMarker) {
  struct Case {
    const char* version;
    bool equipmentMigrated;
    bool xpMigrated;
  };
  // First versions compare as plain numbers here, so 1.4 is above 1.22. Equipment migrates at 1.21
  // but not at 1.22, experience at 1.4 but not at 1.5, and an empty version counts as old for
  // both.
  for (const Case& c : {Case{"1.22", false, true}, Case{"1.4", false, true}, Case{"1.5", false, false},
                        Case{"1.21", true, true}, Case{"", true, true}}) {
    PlayerPrefs::DeleteAll();
    StoreGeneral(c.version, 1);
    PlayerEquipmentData equipment;
    equipment.EquippedItems = {CharacterEquipmentData{"seed", "armour-chain", "", 1, ItemTier::Epic}};
    PlayerPrefs::SetString("playerequipmentdata", equipment.ToJson());

    SaveDataMigrator::CheckForMigrations();

    auto stored = ClientPlayerData::GetPlayerEquipmentDataFromStorage();
    // Comparing the match with the expected flag tests both directions: the id must change when
    // migration is due and must not when it isn't.
    EXPECT_EQ(stored->EquippedItems[0].ItemUniqueID == "armour-chain_Epic", c.equipmentMigrated) << c.version;
    EXPECT_EQ(General()->TotalXPGained != 7, c.xpMigrated) << c.version;
    // The equipment mark is left by the migration itself, the experience mark by its check.
    EXPECT_EQ(Has("PlayerEquipmentUniqueIDMigration"), c.equipmentMigrated) << c.version;
    // Expected for 1.5 too, where the experience is left alone, so the marker means checked and
    // not rebuilt.
    EXPECT_EQ(PlayerPrefs::GetString("PlayerXPMigration"), "true");
  }
}

TEST_F(SaveDataMigration, AFreshInstallRunsNothingAndANewSaveIsNeverTakenForAnOldOne) {
  SaveDataMigrator::CheckForMigrations();
  // An empty store gets no markers, which is why a new save has to have them set explicitly, as
  // below.
  EXPECT_FALSE(Has("PlayerXPMigration"));
  EXPECT_FALSE(Has("PlayerEquipmentUniqueIDMigration"));
  EXPECT_TRUE(harness.log().Contains(" > No legacy save data found in playerprefs"));

  // This build's version does not read as a number: without the marks a new player's
  // experience would be rebuilt from the level at the next start.
  SaveDataMigrator::MarkMigrationsDoneForNewSave();
  StoreGeneral(engine::Application::version(), 1);
  SaveDataMigrator::CheckForMigrations();
  EXPECT_EQ(General()->TotalXPGained, 7);
}

TEST_F(SaveDataMigration, AnUnreadableLegacySaveIsKeptAsideAndNothingIsWrittenFromIt) {
  // The text lacks its closing brace and holds a word where the level should be a number. It must
  // come back unchanged under the other key.
  PlayerPrefs::SetString("entitydata", "{\"CharacterLevel\": \"many\"");
  SaveDataMigrator::CheckForMigrations();
  EXPECT_FALSE(Has("entitydata"));
  EXPECT_EQ(PlayerPrefs::GetString("entitydata.corrupt"), "{\"CharacterLevel\": \"many\"");
  EXPECT_FALSE(Has("playergeneraldata"));
  EXPECT_TRUE(harness.log().Contains("[SaveDataMigrator] The legacy save is kept under 'entitydata.corrupt'"));
}

TEST_F(SaveDataMigration, ALegacySaveBesideACurrentSaveDoesNotOverwriteIt) {
  StoreGeneral("1.5", 4);
  LegacySaveData legacy;
  legacy.CharacterLevel = 9;
  StoreLegacy(legacy);
  // Read back from the store so that the copy is compared with the exact text that was there.
  const std::string legacyText = PlayerPrefs::GetString("entitydata");

  SaveDataMigrator::CheckForMigrations();

  // The current save wins over the legacy level 9. The legacy record is readable, yet it goes to
  // the same corrupt key, and with the old key gone the next start does not meet it again.
  EXPECT_EQ(General()->CharacterLevel, 4);
  EXPECT_EQ(PlayerPrefs::GetString("entitydata.corrupt"), legacyText);
  EXPECT_FALSE(Has("entitydata"));
}

TEST_F(SaveDataMigration, ASaveOfANewerVersionIsKeptAsideOnceAndNeverOverwritten) {
  PlayerGeneralData general;
  // Version names the build that wrote the save and is what the newer check reports;
  // FirstTimeAppVersion is what the later migrations go by.
  general.Version = "9.0.1";
  general.FirstTimeAppVersion = "9.0";
  general.CharacterLevel = 12;
  PlayerPrefs::SetString("playergeneraldata", general.ToJson());
  // The extra field shows that the copy is the raw text: it must still be there, character for
  // character.
  PlayerPrefs::SetString("playercurrencydata", R"({"SoftCurrency": 50, "FutureField": 1})");
  const std::string newerGeneral = PlayerPrefs::GetString("playergeneraldata");

  SaveDataMigrator::CheckForMigrations();
  EXPECT_EQ(PlayerPrefs::GetString("playergeneraldata.newer"), newerGeneral);
  EXPECT_EQ(PlayerPrefs::GetString("playercurrencydata.newer"), R"({"SoftCurrency": 50, "FutureField": 1})");
  EXPECT_TRUE(harness.log().Contains("[SaveDataMigrator] The save was written by version 9.0.1"));

  // This version plays and saves; the next start keeps the newer build's copy as it was.
  general.CharacterLevel = 13;
  // The stored Version is still 9.0.1, so this start sees a newer save again. The copy must keep
  // level 12 and not take over level 13.
  PlayerPrefs::SetString("playergeneraldata", general.ToJson());
  SaveDataMigrator::CheckForMigrations();
  EXPECT_EQ(PlayerPrefs::GetString("playergeneraldata.newer"), newerGeneral);
}

TEST(SaveDataVersions, VersionsCompareAsTheMigrationsAndTheNewerCheckNeedThem) {
  EXPECT_EQ(SaveDataMigrator::ParseVersion("1.22"), 1.22f);
  // Two dots do not make a number, so there is no value at all, not 1.18. The migrations treat
  // such a first version as old.
  EXPECT_EQ(SaveDataMigrator::ParseVersion("1.18.0"), std::nullopt);
  EXPECT_EQ(SaveDataMigrator::ParseVersion(""), std::nullopt);
  EXPECT_TRUE(SaveDataMigrator::IsNewerVersion("1.19", "1.18.0"));
  EXPECT_TRUE(SaveDataMigrator::IsNewerVersion("1.18.1", "1.18"));
  EXPECT_FALSE(SaveDataMigrator::IsNewerVersion("1.18.0", "1.18"));
  // This comparison goes part by part, so 4 is below 18, whereas the number 1.4 is above 1.18. A
  // missing part counts as 0, which makes 1.18 and 1.18.0 equal, and text that is no version is
  // never newer.
  EXPECT_FALSE(SaveDataMigrator::IsNewerVersion("1.4", "1.18.0"));
  EXPECT_FALSE(SaveDataMigrator::IsNewerVersion("none", "1.18.0"));
}

}  // namespace
}  // namespace Quenzo
