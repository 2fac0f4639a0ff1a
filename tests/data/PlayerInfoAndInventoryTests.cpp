/*
 * Runs the player's data root, ClientPlayerInfo, and its inventory against a real preferences file
 * in a temporary folder. A restart is played by dropping the preferences held in memory, opening
 * the file again and building a new root, so only what was saved can come back. Preferences,
 * player ids and title data are static state shared by the whole process, which is why the fixture
 * sets them up and puts them back around its tests. Item configurations come from a small
 * catalogue in this file, and calls to the backend are expected to fail with a connection error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "data/ClientPlayerInfo.h"
#include "data/TimeService.h"
#include "data/TitleData.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "support/TempPath.h"

namespace Quenzo {
namespace {

using namespace ClientServerShared;
using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

// The last value of an entry names the item a container upgrades into: pinata_basic becomes
// pinata_gold. The map is a function-local static, built once and never changed, so pointers to
// its entries stay valid for the whole run.
const std::map<std::string, CatalogBaseConfig>& Catalogue() {
  static const std::map<std::string, CatalogBaseConfig> items{
      {"char_knight", {"char_knight", "Knight", CatalogItemType::Character, ""}},
      {"char_mage", {"char_mage", "Mage", CatalogItemType::Character, ""}},
      {"pinata_basic", {"pinata_basic", "Pinata", CatalogItemType::Container, "pinata_gold"}},
      {"pinata_gold", {"pinata_gold", "Gold Pinata", CatalogItemType::Container, ""}},
  };
  return items;
}

// Answers with a pointer into the static catalogue, or null for an unknown id. The tests with
// "mystery", "nothing" and "no_such_item" depend on that null.
CatalogLookup Items() {
  return [](const std::string& id) -> const CatalogBaseConfig* {
    auto it = Catalogue().find(id);
    return it == Catalogue().end() ? nullptr : &it->second;
  };
}

// The same answers for every quest, 10 and false, are enough here because these tests look at
// storage and inventory, not at quest progress.
ClientPlayerData::QuestCatalogue Quests() {
  return {[](const std::string&) -> std::optional<int> { return 10; }, [] { return false; }};
}

// An empty uses value means the item carries no use count at all, which is not the same as a count
// of 0. The instance id is derived from the item id, so two instances of one item made here would
// share an id.
ItemInstancePtr Instance(const std::string& id, std::optional<int> uses) {
  auto i = std::make_shared<platform::backend::ItemInstance>();
  i->ItemId = id;
  i->ItemInstanceId = id + "#1";
  i->RemainingUses = uses;
  return i;
}

class PlayerInfoTest : public ::testing::Test {
 protected:
  // The folder is removed before the file is opened, so that what an interrupted earlier run left
  // behind is not read as stored data.
  void SetUp() override {
    dir = quenzo_test::ThisTestsTempPath("quenzo_info");
    std::filesystem::remove_all(dir);
    file = dir / "prefs.json";
    PlayerPrefs::Open(file);
    ClientPlayerInfo::ResetIds();
    auto title = std::make_shared<QuenzoTitleData>();
    // One default item is in the catalogue and one is not, so each start with these defaults goes
    // through both the grant and the error line.
    title->Equipment->DefaultItems = {"char_knight", "no_such_item"};
    TitleDataService::SetQuenzoTitleData(title);
  }
  // Later tests in the same process would otherwise see this test's preferences and default items,
  // since both are static.
  void TearDown() override {
    PlayerPrefs::ResetInMemory();
    TitleDataService::SetQuenzoTitleData(std::make_shared<QuenzoTitleData>());
    std::filesystem::remove_all(dir);
  }
  // Plays one start of the game: reset and reopen the preferences, build the root, Init, load,
  // grant the defaults. Values set without PlayerPrefs::Save may be lost at the reset, so a test
  // that prepares stored data saves first. The static player ids are not reset here.
  std::unique_ptr<ClientPlayerInfo> Start() {
    PlayerPrefs::ResetInMemory();
    PlayerPrefs::Open(file);
    auto info = std::make_unique<ClientPlayerInfo>();
    info->Init(Quests(), Items());
    info->LoadDataFromLocalStorage();
    engine::Routine grant = info->ClientInventory()->GrantDefaultItems();
    // A single resume runs the coroutine to its next suspension or its end. The tests read the
    // inventory right after, so the local grant has to be done within this one step.
    grant.handle().resume();
    return info;
  }
  // Starts the game with exactly the given items in storage. The returned reference points into
  // the root held by info, so it dangles once a test assigns a new root; tests that restart fetch
  // the inventory again.
  ClientInventory& StoreAndLoad(const ItemInstanceList& list) {
    PlayerPrefs::SetString("inventory", ClientInventory::ToJson(list));
    PlayerPrefs::Save();
    // Has to come before Start, which grants the defaults; otherwise char_knight would appear
    // beside the stored items.
    TitleDataService::QuenzoTitleData()->Equipment->DefaultItems.clear();
    info = Start();
    return *info->ClientInventory();
  }

  std::filesystem::path dir, file;
  // Destroyed with the fixture, after TearDown has run, so the root outlives the reset of the
  // preferences.
  std::unique_ptr<ClientPlayerInfo> info;
};

TEST_F(PlayerInfoTest, FirstStartOnAnEmptyFolderWritesWhatThePartsSayAndASecondStartReadsItBack) {
  LogCapture log;
  auto first = Start();
  for (const char* line : {"Loading PlayerDatas from local storage..", "No 'PlayerGeneralData' found in storage",
                           "No 'PlayerCurrencyData' found in storage", "No entity data found in storage",
                           "No readonly entity data found in storage", "No readonly playerdata found in storage",
                           "No inventory found in storage", "Player is missing some default items",
                           "Granting character locally char_knight"})
    EXPECT_TRUE(log.Has(LogLevel::Info, line)) << line << "\n" << log.Dump();
  EXPECT_TRUE(
      log.Has(LogLevel::Error, "Trying to grant a default item 'no_such_item' that does not exist in the catalog"));
  EXPECT_EQ(ClientPlayerInfo::MasterPlayerID(), "offlinePlayerMasterID");
  EXPECT_EQ(ClientPlayerInfo::TitlePlayerID(), "offlinePlayerTitleID");
  EXPECT_TRUE(first->ClientInventory()->CharactersInventory().Owns("char_knight"));

  // Memory is dropped and the file read again, so the checks below see what reached the disk and
  // not what the running root still holds.
  PlayerPrefs::ResetInMemory();
  PlayerPrefs::Open(file);
  const std::string readOnly = PlayerPrefs::GetString("readOnlyData");
  // The full text is compared, so key order, indentation and the default values of the record are
  // all fixed by this check.
  EXPECT_EQ(
      readOnly,
      "{\n  \"TitleDataVersion\": \"development\",\n  \"InitizedRemotely\": false,\n  \"DailyRewardEvents\": [],\n"
      "  \"ClaimedMailGifts\": [],\n  \"OneOffRewards\": {\n    \"FacebookLoginReward\": false\n  }\n}");
  // The default character is owned in the running game, yet the stored list stays empty: a default
  // grant is not written. The next start therefore grants it anew, and ownership after the second
  // start does not come from storage.
  EXPECT_EQ(PlayerPrefs::GetString("inventory"), "[]");
  EXPECT_FALSE(PlayerPrefs::HasKey("profileentitydata"));
  EXPECT_FALSE(PlayerPrefs::HasKey("entityreadonlydata"));
  EXPECT_FALSE(PlayerPrefs::HasKey("playergeneraldata"));

  // The text of the whole file is kept for the last check, which demands that a start with nothing
  // new to store leaves the file as it was.
  const std::string before = engine::ReadTextFile(file).value_or("");
  // Without clearing, the lines of the first start would still be in the capture and the two
  // checks for missing lines would fail.
  log.Clear();
  auto second = Start();
  EXPECT_FALSE(log.Contains("No readonly playerdata found in storage")) << log.Dump();
  EXPECT_FALSE(log.Contains("No inventory found in storage")) << log.Dump();
  EXPECT_EQ(second->ClientReadOnlyPlayerData()->Data()->ConvertToJson(), readOnly);
  EXPECT_TRUE(second->ClientInventory()->CharactersInventory().Owns("char_knight"));
  EXPECT_EQ(engine::ReadTextFile(file).value_or(""), before);
}

// An id passed as nullopt is neither taken over nor written: the title id keeps its offline value
// and its key never appears in the preferences.
TEST_F(PlayerInfoTest, RemoteIdsAreStoredOnlyWhenGiven) {
  auto i = Start();
  i->SetPlayerIDsFromRemote(std::string("MASTER1"), std::nullopt);
  EXPECT_EQ(ClientPlayerInfo::MasterPlayerID(), "MASTER1");
  EXPECT_EQ(ClientPlayerInfo::TitlePlayerID(), "offlinePlayerTitleID");
  // Clears the static ids, so that the master id seen after the next start can only have come from
  // the preferences file.
  ClientPlayerInfo::ResetIds();
  // The returned root is destroyed at once; the ids can still be read because they are static.
  Start();
  EXPECT_EQ(ClientPlayerInfo::MasterPlayerID(), "MASTER1");
  EXPECT_FALSE(PlayerPrefs::HasKey("playerTitleID"));
}

TEST_F(PlayerInfoTest, ReadOnlyDataFollowsTheBackendMapOnlyWhenItHasData) {
  auto i = Start();
  auto* readOnly = i->ClientReadOnlyPlayerData();
  readOnly->UpdateClaimedMailGifts(TextSet{"mail1"});
  platform::backend::UserDataMap emptyValue{{"data", {""}}};
  readOnly->RefreshUsingRemoteData(&emptyValue);
  EXPECT_TRUE(readOnly->Data()->ClaimedMailGifts.Contains("mail1"));
  // A map without the "data" key replaces the record with a new one, so mail1 is gone. The map
  // before it has the key and leaves mail1 in place.
  platform::backend::UserDataMap none;
  readOnly->RefreshUsingRemoteData(&none);
  EXPECT_TRUE(readOnly->Data()->ClaimedMailGifts.empty());
  platform::backend::UserDataMap some{{"data", {R"({"InitizedRemotely":true,"ClaimedMailGifts":["m2"]})"}}};
  readOnly->RefreshUsingRemoteData(&some);
  EXPECT_TRUE(readOnly->Data()->InitizedRemotely);
  // Reads the stored text rather than the record in memory, which shows that a refresh also saves
  // what it took over.
  EXPECT_EQ(ReadOnlyPlayerData::CreateFromJson(PlayerPrefs::GetString("readOnlyData"))->ClaimedMailGifts,
            TextSet{"m2"});
}

TEST_F(PlayerInfoTest, EntitySaveWritesTheGivenRecordAndUnreadableEntityTextIsKeptAside) {
  auto i = Start();
  auto other = std::make_shared<ProfileEntityData>();
  other->EquipedCharacter = "char_mage";
  int saved = 0;
  auto c = i->ClientEntityData()->OnClientEntityDataSaved.Subscribe([&] { ++saved; });
  // Save stores the record it is given and raises the event once, but does not make that record
  // the current one. Storage then names char_mage while ProfileData still has no character.
  i->ClientEntityData()->Save(other);
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(ClientEntityData::GetProfileEntityDataFromStorage()->EquipedCharacter, "char_mage");
  EXPECT_FALSE(i->ClientEntityData()->ProfileData()->EquipedCharacter);

  PlayerPrefs::SetString("profileentitydata", "{broken");
  // Needed because Start reopens the file; the broken text has to be on disk to be found there.
  PlayerPrefs::Save();
  LogCapture log;
  auto again = Start();
  // Text that cannot be parsed does not stop the start: a new record takes its place, and the old
  // text is kept under the same key with ".corrupt" added.
  EXPECT_TRUE(again->ClientEntityData()->ProfileData());
  EXPECT_EQ(PlayerPrefs::GetString("profileentitydata.corrupt"), "{broken");
}

TEST_F(PlayerInfoTest, StoredItemsWithoutConfigurationAreLeftOutAndNamed) {
  LogCapture log;
  auto& inv = StoreAndLoad({Instance("char_mage", std::nullopt), Instance("mystery", 1)});
  EXPECT_EQ(inv.CharactersInventory().GetAll().size(), 1u);
  EXPECT_TRUE(log.Has(LogLevel::Error, "NULL config for item mystery"));
  // Only the typed inventories skip an item without configuration. The raw list still holds both
  // instances, so the unknown one is not lost from it.
  EXPECT_EQ(inv.RawUserInventoryData().size(), 2u);
}

TEST_F(PlayerInfoTest, GrantingCharactersKeepsOrMakesTheirUses) {
  auto& inv = StoreAndLoad({Instance("char_mage", 3)});
  // Granting a character that is already owned leaves its count alone: 3 uses stay 3. A character
  // granted for the first time gets the given number, here 0, as a real count and not as a missing
  // one.
  inv.CharactersInventory().GrantLocally("char_mage", 0);
  EXPECT_EQ(inv.CharactersInventory().Get("char_mage")->Instance->RemainingUses, 3);
  inv.GrantItemLocally("char_knight", 0);
  EXPECT_EQ(inv.CharactersInventory().Get("char_knight")->Instance->RemainingUses, 0);
  LogCapture log;
  inv.GrantItemLocally("nothing", 1);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Trying to grant item nothing locally that does not exist in the configs"));
}

TEST_F(PlayerInfoTest, UsingAContainerIsWrittenSoItDoesNotComeBackAfterARestart) {
  auto& inv = StoreAndLoad({Instance("pinata_basic", 1), Instance("pinata_gold", 2), Instance("char_mage", {})});
  int opened = 0, failed = 0;
  // The success callback adds 1 plus the number of items received, so opened == 1 means it ran
  // once and brought no items. The single use is spent, 1 - 1 = 0, and a container at 0 leaves the
  // inventory.
  inv.ContainersInventory().Unlock(
      "pinata_basic", [&](const std::vector<InventoryItem>& items) { opened += 1 + static_cast<int>(items.size()); },
      [&](const ErrorCodes::QuenzoError&) { ++failed; });
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(inv.ContainersInventory().Owns("pinata_basic"));
  // The gold pinata upgrades to nothing: it fails and is not used up.
  std::string upgraded = "none";
  inv.ContainersInventory().Upgrade(
      "pinata_gold", [&](const std::string& id) { upgraded = id; }, [&](const ErrorCodes::QuenzoError&) { ++failed; });
  EXPECT_EQ(upgraded, "none");
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(inv.ContainersInventory().Get("pinata_gold")->Instance->RemainingUses, 2);
  // The basic pinata is no longer owned, so this second try must end in the failure callback. That
  // raises failed from 1 to 2 and leaves opened at 1.
  inv.ContainersInventory().Unlock(
      "pinata_basic", [&](const std::vector<InventoryItem>&) { ++opened; },
      [&](const ErrorCodes::QuenzoError&) { ++failed; });
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(failed, 2);

  // The restart replaces the root, so the inventory reference used so far must not be touched from
  // here on.
  info = Start();
  auto& after = *info->ClientInventory();
  EXPECT_FALSE(after.ContainersInventory().Owns("pinata_basic"));
  ASSERT_TRUE(after.ContainersInventory().Owns("pinata_gold"));
  EXPECT_EQ(after.ContainersInventory().Get("pinata_gold")->Instance->RemainingUses, 2);
}

// An upgrade takes one use of the old container and grants one of the new: pinata_basic goes from
// 1 to 0 and disappears, pinata_gold appears with 1. The restart checks that both halves were
// stored together.
TEST_F(PlayerInfoTest, AnUpgradedContainerIsReplacedByWhatItBecomesInOneWrite) {
  auto& inv = StoreAndLoad({Instance("pinata_basic", 1)});
  std::string upgraded;
  int failed = 0;
  inv.ContainersInventory().Upgrade(
      "pinata_basic", [&](const std::string& id) { upgraded = id; }, [&](const ErrorCodes::QuenzoError&) { ++failed; });
  EXPECT_EQ(upgraded, "pinata_gold");
  EXPECT_EQ(failed, 0);
  EXPECT_FALSE(inv.ContainersInventory().Owns("pinata_basic"));
  ASSERT_TRUE(inv.ContainersInventory().Owns("pinata_gold"));

  info = Start();
  auto& after = *info->ClientInventory();
  EXPECT_FALSE(after.ContainersInventory().Owns("pinata_basic"));
  ASSERT_TRUE(after.ContainersInventory().Owns("pinata_gold"));
  EXPECT_EQ(after.ContainersInventory().Get("pinata_gold")->Instance->RemainingUses, 1);
}

TEST_F(PlayerInfoTest, GrantedContainersAddUsesAndAreKept) {
  auto& inv = StoreAndLoad({});
  // The first grant creates the entry with 1 use, the second adds 2 to it, giving one entry with
  // 3.
  inv.GrantItemLocally("pinata_basic", 1);
  inv.GrantItemLocally("pinata_basic", 2);
  ASSERT_TRUE(inv.ContainersInventory().Owns("pinata_basic"));
  EXPECT_EQ(inv.ContainersInventory().Get("pinata_basic")->Instance->RemainingUses, 3);
  LogCapture log;
  // The container inventory checks the catalogue type itself, so a known item of another type is
  // refused with a log line and not stored.
  inv.ContainersInventory().GrantLocally("char_mage", 1);
  EXPECT_TRUE(log.Contains("'char_mage' is no container of the catalogue"));
  EXPECT_FALSE(inv.ContainersInventory().Owns("char_mage"));

  info = Start();
  ASSERT_TRUE(info->ClientInventory()->ContainersInventory().Owns("pinata_basic"));
  EXPECT_EQ(info->ClientInventory()->ContainersInventory().Get("pinata_basic")->Instance->RemainingUses, 3);
}

// With no use count there is nothing to subtract from: consuming leaves the container owned and
// must not turn the missing count into a number.
TEST_F(PlayerInfoTest, AContainerWithoutAUseCountIsKeptWhenUsed) {
  auto& inv = StoreAndLoad({Instance("pinata_basic", std::nullopt)});
  inv.ContainersInventory().ConsumeItem("pinata_basic", 1);
  ASSERT_TRUE(inv.ContainersInventory().Owns("pinata_basic"));
  EXPECT_FALSE(inv.ContainersInventory().Get("pinata_basic")->Instance->RemainingUses);
}

TEST_F(PlayerInfoTest, EveryRemoteInventoryCallAnswersExactlyOneCallback) {
  auto& inv = StoreAndLoad({});
  // Both counters are read straight after the calls without waiting, so each call has to answer
  // before it returns. Five calls give five failures and no success; a call that answered twice or
  // not at all would break the sum.
  int successes = 0, failures = 0;
  auto ok = [&] { ++successes; };
  auto fail = [&](const ErrorCodes::QuenzoError& e) {
    ++failures;
    EXPECT_EQ(e.PlayFabErrorCode, PlayFabErrorCode::ConnectionError);
  };
  LogCapture log;
  inv.RefreshInventory(ok, fail);
  ClientInventoryRemote::GrantDefaultItemsRemote(ok, fail);
  ClientInventoryRemote::UpgradeContainerRemote(
      "pinata_basic", [&](const std::string&) { ++successes; }, fail);
  ClientInventoryRemote::UpgradeCharacterRemote(
      "char_mage", [&](const std::string&) { ++successes; }, fail);
  CatalogManager::FetchCatalog(ok, fail);
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 5);
  EXPECT_TRUE(log.Has(LogLevel::Info, "[Network] AzureRequest: UpgradeCharacter"));
  // A character upgrades through the containers' cloud function.
  EXPECT_TRUE(log.Contains("(UpgradeContainer)"));
}

TEST_F(PlayerInfoTest, EquippingNeedsAnOwnedCharacterAndIsKept) {
  auto& inv = StoreAndLoad({Instance("char_mage", {})});
  LogCapture log;
  // Equipping an item that is not owned logs an error and leaves the equipped list empty.
  // Equipping an owned one also saves the entity record, which is read back from storage below.
  inv.CharactersInventory().Equip("char_knight");
  EXPECT_TRUE(log.Has(LogLevel::Error, "Trying to equip character 'char_knight' but the character does not own it"));
  EXPECT_TRUE(inv.CharactersInventory().GetEquipedItems().empty());
  inv.CharactersInventory().Equip("char_mage");
  ASSERT_EQ(inv.CharactersInventory().GetEquipedItems().size(), 1u);
  EXPECT_EQ(ClientEntityData::GetProfileEntityDataFromStorage()->EquipedCharacter, "char_mage");
  // Characters cannot be unlocked the way containers are. The call throws instead of reporting
  // through its callbacks, which are left empty here.
  EXPECT_THROW(inv.CharactersInventory().Unlock("char_mage", {}, {}), std::logic_error);
}

TEST_F(PlayerInfoTest, AnUnreadableStoredInventoryIsKeptAside) {
  // Valid JSON, but with a number where the item id has to be text, so a wrong type counts as
  // unreadable just like broken syntax. The original text is kept aside and the stored list starts
  // again as empty.
  PlayerPrefs::SetString("inventory", "[{\"ItemId\": 5}]");
  PlayerPrefs::Save();
  auto i = Start();
  EXPECT_EQ(PlayerPrefs::GetString("inventory.corrupt"), "[{\"ItemId\": 5}]");
  EXPECT_EQ(PlayerPrefs::GetString("inventory"), "[]");
}

TEST(SharedEconomyUtils, CatalogItemsAreTypedByClassThenContents) {
  using platform::backend::CatalogItem;
  // The "Character" class is decided first, even though the bundle flag is set. Of the two flags
  // that follow the class, the first means bundle and the second container. With both set the
  // bundle wins, as for "b"; with neither the item is a plain inventory item, as for "d".
  EXPECT_EQ(SharedEconomyUtils::GetCatalogItemType(CatalogItem{"a", "Character", true, false}),
            CatalogItemType::Character);
  EXPECT_EQ(SharedEconomyUtils::GetCatalogItemType(CatalogItem{"b", "pack", true, true}), CatalogItemType::Bundle);
  EXPECT_EQ(SharedEconomyUtils::GetCatalogItemType(CatalogItem{"c", std::nullopt, false, true}),
            CatalogItemType::Container);
  EXPECT_EQ(SharedEconomyUtils::GetCatalogItemType(CatalogItem{"d", "emote", false, false}),
            CatalogItemType::InventoryItem);
}

}  // namespace
}  // namespace Quenzo
