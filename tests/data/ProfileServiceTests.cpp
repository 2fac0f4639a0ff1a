/*
 * Checks how the player's profile is built, cached and refreshed, and where the title data record
 * comes from. ProfileService creates a ClientPlayerInfo root in Init, the root loads its stored
 * records, and CreateProfile turns them into a profile that lands in ProfileCache under the title
 * player id. The title data tests load a local asset through ConfigFinder and hand its record to
 * the static holder in TitleDataService. That record outlives the service, so tests that set it
 * put in a new one at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "config/ConfigAssets.h"
#include "config/ConfigFinder.h"
#include "config/ConfigTestContent.h"
#include "data/LocalQuenzoTitleData.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/TitleData.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/Service.h"

namespace Quenzo {
namespace {

using namespace ClientServerShared;
using engine::LogLevel;
using engine::PlayerPrefs;
using State = TDFeatureState::FeatureState;

// Player ids are static and would carry over from one test to the next, so they are reset on both
// sides of each test.
class ProfileServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { ClientPlayerInfo::ResetIds(); }
  void TearDown() override { ClientPlayerInfo::ResetIds(); }

  // Puts cache and service on one game object and connects them, but does not call Init, so a test
  // can first fill the preferences or look at the state before it.
  ProfileService* MakeService() {
    auto* go = engine::GameObject::Create("ProfileService");
    cache = go->AddComponent<ProfileCache>();
    auto* service = go->AddComponent<ProfileService>();
    service->SetProfileCache(cache);
    return service;
  }

  engine::Harness h;
  ProfileCache* cache = nullptr;
};

TEST_F(ProfileServiceTest, InitMakesANewRootWithTheStoredIdsAndHandsItselfToTheCache) {
  // Stored before Init because the root picks up its ids there. Only the master id is given, so
  // the title id falls back to its offline value.
  PlayerPrefs::SetString("playerMasterID", "master-7");
  auto* service = MakeService();
  EXPECT_EQ(Service<ProfileService>::Get(), service);
  // Creating the service registers it at once, but there is no root until Init has run.
  EXPECT_EQ(service->ClientPlayerInfo(), nullptr);

  service->Init();
  auto* root = service->ClientPlayerInfo();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->ProfileService(), service);
  EXPECT_EQ(ClientPlayerInfo::MasterPlayerID(), "master-7");
  EXPECT_EQ(ClientPlayerInfo::TitlePlayerID(), "offlinePlayerTitleID");
  EXPECT_NE(root->ClientPlayerData(), nullptr);
  EXPECT_NE(root->ClientEntityData(), nullptr);
  EXPECT_NE(root->ClientReadOnlyPlayerData(), nullptr);
  EXPECT_NE(root->ClientInventory(), nullptr);
  EXPECT_EQ(cache->Service(), service);
  ASSERT_NE(service->Remote(), nullptr);
  EXPECT_EQ(service->Remote()->Owner(), service);
  EXPECT_FALSE(service->IsLoggedIn());

  // A restart of the loading chain starts from a new root.
  const ProfileRemote* firstRemote = service->Remote();
  service->Init();
  // Only the addresses are compared. The first remote belongs to the replaced state and must not
  // be dereferenced after the second Init.
  EXPECT_NE(service->Remote(), firstRemote);
}

TEST_F(ProfileServiceTest, OnlyTheFirstRunAfterInstallIsTheFirstLaunch) {
  auto* first = MakeService();
  EXPECT_TRUE(first->IsFirstLaunch());
  // The marker is written when the service is created, not when the game ends, and as the text
  // "False" rather than a boolean.
  EXPECT_EQ(PlayerPrefs::GetString("FirstLaunch", ""), "False");
  // The first service has to be gone before another is made, since a second one beside it throws.
  // Destroying its object also empties the Service slot.
  engine::DestroyImmediate(&first->gameObject());
  EXPECT_EQ(Service<ProfileService>::Get(), nullptr);

  EXPECT_FALSE(MakeService()->IsFirstLaunch());
}

TEST_F(ProfileServiceTest, ASecondServiceIsAProgrammingError) {
  MakeService();
  // The registration refuses a second live service with an exception instead of replacing the
  // first.
  EXPECT_THROW(engine::GameObject::Create("Another")->AddComponent<ProfileService>(), std::logic_error);
}

TEST_F(ProfileServiceTest, TheOwnProfileIsBuiltFromTheStoredEntityRecordsAndCached) {
  ReadOnlyEntityData readOnly;
  readOnly.DisplayName = "Ada";
  readOnly.AvatarURL = "avatar://ada";
  readOnly.PlayerLevel = 4;
  ProfileEntityData entity;
  entity.EquipedCharacter = "char_knight";
  // The records go into the preferences as JSON under the keys the root loads from, so this has to
  // happen before LoadDataFromLocalStorage.
  PlayerPrefs::SetString("entityreadonlydata", readOnly.ToJson());
  PlayerPrefs::SetString("profileentitydata", entity.ToJson());
  PlayerPrefs::SetString("playerTitleID", "title-3");

  auto* service = MakeService();
  service->Init();
  auto* root = service->ClientPlayerInfo();
  root->LoadDataFromLocalStorage();
  // Loading alone builds no profile; it exists only after CreateProfile.
  EXPECT_EQ(root->QuenzoProfile(), nullptr);
  root->CreateProfile();

  const auto& profile = root->QuenzoProfile();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->DisplayName(), "Ada");
  EXPECT_EQ(profile->AvatarURL(), "avatar://ada");
  EXPECT_EQ(profile->Level(), 4);
  EXPECT_EQ(profile->EquipedCharacter(), "char_knight");
  EXPECT_EQ(profile->MasterPlayerID(), "offlinePlayerMasterID");
  EXPECT_EQ(profile->TitlePlayerID(), "title-3");
  // Neither code is set in this test: US and NA are what a profile carries when the stored records
  // name no country.
  EXPECT_EQ(profile->CountryCode(), "US");
  EXPECT_EQ(profile->ContinentCode(), "NA");
  EXPECT_TRUE(profile->IsOurProfile());

  std::shared_ptr<QuenzoProfile> fromCache;
  // A hit returns true and runs the success callback before returning. The failure callback may be
  // null here because a hit does not need it.
  EXPECT_TRUE(cache->GetPlayerFromCache(
      "title-3", [&](const auto& p) { fromCache = p; }, nullptr));
  // The cache hands out the very profile the root holds, not a copy, so a refresh of one is seen
  // through the other.
  EXPECT_EQ(fromCache, profile);
}

TEST_F(ProfileServiceTest, ANewPlayersProfileCarriesTheDefaultNameAndAProfileBuiltAgainReplacesTheCachedOne) {
  auto* service = MakeService();
  service->Init();
  auto* root = service->ClientPlayerInfo();
  root->LoadDataFromLocalStorage();
  root->CreateProfile();
  // Held by value to keep the first profile alive. Were it freed, the second could be placed at
  // the same address and the last comparison would mean nothing.
  const auto first = root->QuenzoProfile();
  EXPECT_EQ(first->DisplayName(), "Player");
  EXPECT_EQ(first->Level(), 1);
  EXPECT_EQ(first->EquipedCharacter(), "");

  root->CreateProfile();
  std::shared_ptr<QuenzoProfile> cached;
  cache->GetPlayerFromCache(
      "offlinePlayerTitleID", [&](const auto& p) { cached = p; }, nullptr);
  EXPECT_EQ(cached, root->QuenzoProfile());
  EXPECT_NE(cached, first);
}

TEST_F(ProfileServiceTest, AProfileBuiltBeforeTheRecordsAreLoadedUsesNewRecords) {
  auto* service = MakeService();
  service->Init();
  // LoadDataFromLocalStorage is left out on purpose: CreateProfile has to cope with records that
  // are not there yet and use new ones with the default name.
  service->ClientPlayerInfo()->CreateProfile();
  ASSERT_NE(service->ClientPlayerInfo()->QuenzoProfile(), nullptr);
  EXPECT_EQ(service->ClientPlayerInfo()->QuenzoProfile()->DisplayName(), "Player");
}

TEST_F(ProfileServiceTest, AnUncachedProfileFailsOnceOfflineAndAnEmptyIdAnswersNothing) {
  auto* service = MakeService();
  service->Init();
  int successes = 0;
  int failures = 0;
  auto onSuccess = [&](const auto&) { ++successes; };
  auto onFailure = [&](const ErrorCodes::QuenzoError&) { ++failures; };

  // False means the profile was not in the cache. Offline the fetch fails before the call returns,
  // so the counters can be read at once.
  EXPECT_FALSE(cache->GetPlayerFromCache("someone-else", onSuccess, onFailure));
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(h.log().Contains("Error Getting Players Account 'someone-else'"));

  // The failed fetch is over: asking again fetches again.
  EXPECT_FALSE(cache->GetPlayerFromCache("someone-else", onSuccess, onFailure));
  EXPECT_EQ(failures, 2);

  EXPECT_FALSE(cache->GetPlayerFromCache("", onSuccess, onFailure));
  // The sum stays at 2 because an id that is refused runs neither callback and leaves only a log
  // line. A caller that waits for an answer gets none in this case.
  EXPECT_EQ(successes + failures, 2);
  EXPECT_TRUE(h.log().Contains("Empty string for titlePlayerID passed into GetPlayerFromCache"));
}

TEST_F(ProfileServiceTest, ProfileRefreshesAndClanChangesReachTheProfile) {
  QuenzoProfile profile("m", "t", ProfileEntityData{}, ReadOnlyEntityData{});
  int updates = 0;
  auto connection = profile.OnProfileUpdated.Subscribe([&] { ++updates; });
  ReadOnlyEntityData renamed;
  renamed.DisplayName = "Bea";
  profile.RefreshReadOnlyEntityData(renamed);
  EXPECT_EQ(profile.DisplayName(), "Bea");
  // One refresh raises exactly one update. The count is read before the clan changes, so whether
  // those raise the event too is not fixed here.
  EXPECT_EQ(updates, 1);
  profile.SetClan("clan-1");
  EXPECT_TRUE(profile.InClan());
  EXPECT_EQ(profile.ClanID(), "clan-1");
  profile.LeftClan();
  EXPECT_FALSE(profile.InClan());
  EXPECT_EQ(profile.ClanID(), "");
  // This profile was constructed directly and not by a root, so it does not count as the player's
  // own.
  EXPECT_FALSE(profile.IsOurProfile());
}

// --- title data from the local asset ------------------------------------------------------

TEST(TitleDataService, TakesTheShippedLocalAssetsOwnRecordWhenCreated) {
  // The content is declared before the harness, so it is in place when the harness starts and is
  // destroyed after it.
  testing::ShippedContent content;
  engine::Harness h;
  auto* finder = ConfigFinder::Instance();
  ASSERT_NE(finder, nullptr);
  auto* local = finder->LocalQuenzoTitleData();
  ASSERT_NE(local, nullptr) << h.log().Dump();

  auto* service = engine::GameObject::Create("TitleData")->AddComponent<TitleDataService>();
  EXPECT_EQ(Service<TitleDataService>::Get(), service);
  // Compares the pointers: the service takes the asset's own record and not a copy, so a change
  // made through one is visible in the other.
  EXPECT_EQ(TitleDataService::QuenzoTitleData(), local->QuenzoTitleData);
  const auto& major = *TitleDataService::QuenzoTitleData()->Features->MajorFeatures;
  EXPECT_EQ(major.Play->State, State::Live);
  EXPECT_TRUE(major.Play->ShowInTabMenu);
  EXPECT_EQ(major.Armory->State, State::Unlockable);
  EXPECT_FALSE(major.Armory->Unlocked);
  EXPECT_EQ(major.Social->State, State::Live);
  EXPECT_TRUE(major.Social->ShowInTabMenu);
  EXPECT_EQ(h.log().Count(LogLevel::Error), 0) << h.log().Dump();

  engine::DestroyImmediate(&service->gameObject());
  EXPECT_EQ(Service<TitleDataService>::Get(), nullptr);
  // The record is static and stays after its service is gone. The next line replaces it, so that
  // later tests do not start with the shipped values.
  EXPECT_EQ(TitleDataService::QuenzoTitleData(), local->QuenzoTitleData);
  TitleDataService::SetQuenzoTitleData(std::make_shared<QuenzoTitleData>());
}

TEST(TitleDataService, ARootWithoutALocalAssetKeepsTheCurrentRecordWithAnErrorLine) {
  testing::ConfigTestContent content;
  content.Write("GameConfig", "{}");
  // The finder names only the game config and no local title data, which is the case
  // TakeLocalTitleData has to answer with false.
  content.Write("ConfigFinder", R"({"_gameConfig": "GameConfig"})");
  engine::Harness h;
  auto kept = std::make_shared<QuenzoTitleData>();
  TitleDataService::SetQuenzoTitleData(kept);
  EXPECT_FALSE(TitleDataService::TakeLocalTitleData());
  EXPECT_EQ(TitleDataService::QuenzoTitleData(), kept);
  EXPECT_TRUE(h.log().Contains("[TitleDataService]"));
  TitleDataService::SetQuenzoTitleData(std::make_shared<QuenzoTitleData>());
}

TEST(TitleDataService, ALocalAssetWithAValueOfTheWrongTypeIsRefusedNamingTheFile) {
  testing::ConfigTestContent content;
  content.Write("GameConfig", "{}");
  // A text stands where a boolean is expected. One wrong value refuses the whole asset, so the
  // finder answers null rather than a half-filled record, and the log names both the file and the
  // key.
  content.Write("TitleData", R"({"QuenzoTitleData": {"Features": {"DailyRewardsEnabled": "yes"}}})");
  content.Write("ConfigFinder", R"({"_gameConfig": "GameConfig", "_localQuenzoTitleData": "TitleData"})");
  engine::Harness h;
  auto* finder = ConfigFinder::Instance();
  ASSERT_NE(finder, nullptr);
  EXPECT_EQ(finder->LocalQuenzoTitleData(), nullptr);
  EXPECT_TRUE(h.log().Contains("TitleData")) << h.log().Dump();
  EXPECT_TRUE(h.log().Contains("DailyRewardsEnabled")) << h.log().Dump();
}

// Every value the shipped asset sets stands in the record read from it: a key the reader
// dropped or a value it changed is named with its path.
void ExpectCovered(const nlohmann::ordered_json& file, const nlohmann::ordered_json& read, const std::string& path) {
  // Walks the file's tree and looks up each value in the read one, so keys found only in the read
  // record are ignored. A failed ASSERT leaves just the current call; the callers go on with the
  // other keys, and one run can name several losses.
  if (file.is_object()) {
    ASSERT_TRUE(read.is_object()) << path;
    for (auto it = file.begin(); it != file.end(); ++it) {
      ASSERT_TRUE(read.contains(it.key())) << path << "/" << it.key() << " not read";
      ExpectCovered(it.value(), read.at(it.key()), path + "/" + it.key());
    }
  } else if (file.is_array()) {
    // Arrays must have the same length, unlike objects, because their elements are matched by
    // position.
    ASSERT_EQ(file.size(), read.size()) << path;
    for (size_t i = 0; i < file.size(); ++i) ExpectCovered(file[i], read[i], path + "/" + std::to_string(i));
  } else {
    // The JSON library compares numbers by value, so 1 in the file equals 1.0 in the written
    // record.
    EXPECT_EQ(file, read) << path;
  }
}

TEST(TitleDataService, EveryValueOfTheShippedTitleDataIsRead) {
  testing::ShippedContent content;
  engine::Harness h;
  auto asset = LoadConfigAsset<LocalQuenzoTitleData>("data/LocalQuenzoTitleData");
  ASSERT_NE(asset, nullptr) << h.log().Dump();
  // The file is parsed a second time without the config loader, so that a value the loader drops
  // is still present on this side of the comparison.
  const auto file =
      nlohmann::ordered_json::parse(*engine::ReadTextFile(*engine::Resources::Resolve("data/LocalQuenzoTitleData")));
  // The record is turned back into JSON for the comparison, so a key missing from the writer is
  // reported just like one missing from the reader.
  const auto read = nlohmann::ordered_json::parse(asset->QuenzoTitleData->ConvertToJson());
  // The path starts at the record itself, so a lost key would be named like
  // "/Features/DailyRewardsEnabled not read".
  ExpectCovered(file.at("QuenzoTitleData"), read, "");
}

}  // namespace
}  // namespace Quenzo
