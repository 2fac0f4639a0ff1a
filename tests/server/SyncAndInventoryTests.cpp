// The player data sync both ways, the inventory calls, title data and content files: the
// game's client halves against a real service process.
#include <gtest/gtest.h>

#include "data/ClientInventory.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "data/TimeService.h"
#include "data/TitleData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "platform/backend/BackendClient.h"
#include "server/OnlineFixture.h"

namespace server_test {
namespace {

using namespace Quenzo;
using namespace Quenzo::ClientServerShared;
using nlohmann::json;
using platform::backend::BackendClient;

ClientPlayerData::QuestCatalogue NoQuests() {
  return {[](const std::string&) -> std::optional<int> { return std::nullopt; }, [] { return false; }};
}

// The parse result is dereferenced unchecked, so pass only well-formed ISO text.
RecordDateTime At(const char* iso) { return *RecordDateTime::ParseIso(iso); }

// Reads the stored player data back from the service. The callback fills a local map that is
// returned straight after the call, so this relies on Post answering before it returns. If the
// success callback doesn't run, the map comes back empty.
platform::backend::UserDataMap RemoteData() {
  platform::backend::UserDataMap map;
  BackendClient::Post(
      "/Client/GetUserData", nlohmann::ordered_json::object(), false,
      [&](const nlohmann::ordered_json& data) { map = platform::backend::ToUserDataMap(data["Data"]); }, nullptr);
  return map;
}

// One merge covers three cases against a local stamp of 20 December: general data is newer on the
// backend (28th) and comes down, equipment is older there (1st) and is overwritten, and quest data
// was never seeded, so it goes up.
TEST_F(OnlineTest, TheMergeUploadsWhatTheClientHoldsNewerAndTakesWhatTheBackendHoldsNewer) {
  SignInClient();
  // The backend holds a newer general part and an older equipment part.
  PlayerGeneralData remoteGeneral;
  remoteGeneral.LastModified = At("2026-12-28T12:00:00Z");
  remoteGeneral.CharacterLevel = 9;
  PlayerEquipmentData remoteEquipment;
  remoteEquipment.LastModified = At("2026-12-01T12:00:00Z");
  PlayerDataJSONContainer seed;
  seed.PlayerGeneralDataJSON = remoteGeneral.ToJson();
  seed.PlayerEquipmentDataJSON = remoteEquipment.ToJson();
  bool seeded = false;
  ClientPlayerData::SendPlayerData(
      seed, [&] { seeded = true; }, nullptr);
  // Fatal, because without the seed there would be nothing newer or older to merge with.
  ASSERT_TRUE(seeded);

  ClientPlayerData local(NoQuests());
  local.LoadDataFromStorage();
  // The stamps go on after the load, so that they are what the merge compares, not whatever the
  // load left. Quest history gets no stamp: it should go up simply because the backend has none.
  local.PlayerGeneralData()->LastModified = At("2026-12-20T12:00:00Z");
  local.PlayerEquipmentData()->LastModified = At("2026-12-20T12:00:00Z");
  local.PlayerActiveQuestData()->LastModified = At("2026-12-20T12:00:00Z");
  const auto remote = RemoteData();
  // Capture has to start before the refresh, or the upload's log line checked at the end would be
  // missed.
  engine::LogCapture log;
  local.RefreshUsingRemoteData(&remote);

  EXPECT_EQ(local.PlayerGeneralData()->CharacterLevel, 9);  // the backend's newer copy
  const auto after = RemoteData();
  // The parts the client held newer, or the backend lacked, went up.
  ASSERT_TRUE(after.count("equipmentdata") && after.count("activequestdata") && after.count("questhistorydata"));
  EXPECT_EQ(PlayerEquipmentData::FromJson(after.at("equipmentdata").Value)->LastModified, At("2026-12-20T12:00:00Z"));
  // Level 9 must still be there after the upload, which shows the client's older general part did
  // not overwrite it.
  EXPECT_EQ(PlayerGeneralData::FromJson(after.at("generaldata").Value)->CharacterLevel, 9);
  EXPECT_TRUE(log.Contains("Upload player data SUCCESS!"));
}

TEST_F(OnlineTest, AnOlderCopyNeverReplacesNewerProgressOnTheBackend) {
  SignInClient();
  // Sends general data alone. Both callbacks add to one counter, so a refused copy may be answered
  // either way, but exactly once and before the call returns.
  auto send = [](const char* stamp, int level) {
    PlayerGeneralData g;
    g.LastModified = At(stamp);
    g.CharacterLevel = level;
    PlayerDataJSONContainer c;
    c.PlayerGeneralDataJSON = g.ToJson();
    int answers = 0;
    ClientPlayerData::SendPlayerData(
        c, [&] { ++answers; }, [&](const auto&) { ++answers; });
    EXPECT_EQ(answers, 1);
  };
  send("2026-12-28T12:00:00.5000000Z", 5);
  send("2026-12-28T12:00:00Z", 3);  // half a second older: kept out
  EXPECT_EQ(PlayerGeneralData::FromJson(RemoteData().at("generaldata").Value)->CharacterLevel, 5);
  // Compared as text, 13:00 would look later than the stored 12:00:00.5. The offset has to be
  // applied before the stamps are compared.
  send("2026-12-28T13:00:00+02:00", 2);  // 11:00 UTC: older still
  EXPECT_EQ(PlayerGeneralData::FromJson(RemoteData().at("generaldata").Value)->CharacterLevel, 5);
  // Half a second newer than the stored stamp, so this one is accepted and the level moves from 5
  // to 6.
  send("2026-12-28T12:00:01Z", 6);
  EXPECT_EQ(PlayerGeneralData::FromJson(RemoteData().at("generaldata").Value)->CharacterLevel, 6);
}

struct Catalogue {
  std::map<std::string, CatalogBaseConfig> items = {
      {"character-knight", {"character-knight", "Knight", CatalogItemType::Character, ""}},
      {"pinata-tier1", {"pinata-tier1", "Wooden Pinata", CatalogItemType::Container, "pinata-tier2"}},
      {"pinata-tier2", {"pinata-tier2", "Golden Pinata", CatalogItemType::Container, ""}},
      {"chestkey-silver", {"chestkey-silver", "Silver Key", CatalogItemType::InventoryItem, ""}},
  };
  // The returned function holds `this` and hands out pointers into the map, so the catalogue must
  // outlive any inventory built on it and must not be moved. An unknown ID gives null.
  CatalogLookup Lookup() {
    return [this](const std::string& id) -> const CatalogBaseConfig* {
      auto it = items.find(id);
      return it == items.end() ? nullptr : &it->second;
    };
  }
};

// The steps build on each other: the grant supplies the container, the unlock spends it, and the
// later upgrade and refresh depend on it being gone.
TEST_F(OnlineTest, TheInventoryCallsEachAnswerOnceAndTheMirrorFollows) {
  SignInClient();
  Catalogue catalogue;
  ClientInventory inventory(catalogue.Lookup(), nullptr);
  inventory.LoadDataFromStorage();

  int granted = 0;
  ClientInventoryRemote::GrantDefaultItemsRemote([&] { ++granted; }, [&](const auto&) { ADD_FAILURE(); });
  EXPECT_EQ(granted, 1);

  int refreshed = 0, failed = 0;
  // The grant went through a static call that knows nothing of this object, so the mirror is
  // checked only after a refresh.
  inventory.RefreshInventory([&] { ++refreshed; }, [&](const auto&) { ++failed; });
  EXPECT_EQ(refreshed + failed, 1);
  EXPECT_TRUE(inventory.CharactersInventory().Owns("character-knight"));
  EXPECT_TRUE(inventory.ContainersInventory().Owns("pinata-tier1"));

  std::vector<InventoryItem> opened;
  inventory.UnlockContainerRemote(
      "pinata-tier1", [&](const std::vector<InventoryItem>& items) { opened = items; },
      [&](const auto&) { ADD_FAILURE(); });
  // Fatal, since the next line indexes the first item.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].ItemId, "chestkey-silver");
  // Opened, it is used up: a second unlock fails through its callback.
  int unlockFailures = 0;
  inventory.UnlockContainerRemote("pinata-tier1", nullptr, [&](const auto&) { ++unlockFailures; });
  EXPECT_EQ(unlockFailures, 1);

  // The upgrade names its function and parameters the game's way, for containers and characters.
  std::string upgradedTo;
  int upgradeFailures = 0;
  ClientInventoryRemote::UpgradeContainerRemote(
      "pinata-tier1", [&](const std::string& id) { upgradedTo = id; }, [&](const auto&) { ++upgradeFailures; });
  EXPECT_EQ(upgradeFailures, 1);  // no longer owned
  // The failure counter carries on from the container upgrade, so the expected total here is 2.
  ClientInventoryRemote::UpgradeCharacterRemote("character-knight", nullptr, [&](const auto&) { ++upgradeFailures; });
  EXPECT_EQ(upgradeFailures, 2);  // a character with no upgrade

  int fetched = 0;
  CatalogManager::FetchCatalog([&] { ++fetched; }, [&](const auto&) { ADD_FAILURE(); });
  EXPECT_EQ(fetched, 1);

  inventory.RefreshInventory([&] { ++refreshed; }, [&](const auto&) { ++failed; });
  // The counter also runs on from the first refresh, so 2 means that both succeeded.
  EXPECT_EQ(refreshed, 2);
  EXPECT_FALSE(inventory.ContainersInventory().Owns("pinata-tier1"));
}

// Success and failure share a counter, so what is checked is a single answer in total, given
// before the call returns.
TEST_F(OnlineTest, RefreshInventoryOfflineAnswersItsFailureOnce) {
  BackendClient::Configure("", "");
  Catalogue catalogue;
  ClientInventory inventory(catalogue.Lookup(), nullptr);
  int answers = 0;
  inventory.RefreshInventory([&] { ++answers; }, [&](const auto&) { ++answers; });
  EXPECT_EQ(answers, 1);
}

TEST_F(OnlineTest, TitleDataComesFromTheShippedContentAndAContentFileDownloads) {
  SignInClient();
  engine::Harness harness;
  auto* go = engine::GameObject::Create("TitleData");
  auto* service = go->AddComponent<TitleDataService>();
  bool done = false;
  // The lambda captures nothing and takes its pointers as parameters because a coroutine copies
  // parameters into its frame, while captures would stay in the lambda object. The result is
  // processed only after the fetch has finished.
  auto run = [](TitleDataService* s, bool* flag) -> engine::Routine {
    co_await s->FetchTitleData();
    co_await s->ProcessTitleDataResult();
    *flag = true;
  };
  service->StartRoutine(run(service, &done));
  ASSERT_TRUE(harness.StepUntil([&] { return done; }, 100));
  ASSERT_TRUE(TitleDataService::QuenzoTitleData());
  const auto& equipment = TitleDataService::QuenzoTitleData()->Equipment;
  ASSERT_TRUE(equipment);
  EXPECT_EQ(equipment->DefaultItems, (std::vector<std::string>{"character-knight", "pinata-tier1"}));
  EXPECT_TRUE(harness.log().Contains("Got title data from server: "));

  std::string url;
  // A content file takes two calls: the service turns the key into a URL, then the bytes are
  // downloaded from it.
  BackendClient::Post(
      "/Client/GetContentDownloadUrl", {{"Key", "levels.bin"}}, false,
      [&](const nlohmann::ordered_json& d) { url = d["URL"]; }, nullptr);
  std::string bytes;
  BackendClient::Download(
      url, [&](const std::string& b) { bytes = b; }, nullptr);
  // The length is given because the content has a zero byte: built from the bare literal, the
  // string would stop after "QZ". The count is 2 letters + 2 control bytes + 5 letters = 9.
  EXPECT_EQ(bytes, std::string("QZ\0\1bytes", 9));
  int missing = 0;
  BackendClient::Post("/Client/GetContentDownloadUrl", {{"Key", "nothing.bin"}}, false, nullptr,
                      [&](const auto&) { ++missing; });
  EXPECT_EQ(missing, 1);
}

}  // namespace
}  // namespace server_test
