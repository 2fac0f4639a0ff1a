/*
 * Runs ClientPlayerData against a real prefs file in a temporary folder and checks what it loads,
 * repairs, keeps aside, saves and merges with remote data. Tests usually plant texts under the
 * store's keys or change the live parts, then load or save, and look at the store, the parts and
 * the captured log. Progress reaches the disk in two steps: a checkpoint freezes a part as JSON,
 * and a later save writes the frozen texts. Currency has no checkpoint and is saved by a call of
 * its own.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/ClientPlayerData.h"
#include "data/TimeService.h"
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

// PlayerPrefs and the debug time are reached through static calls and so outlive a test; set-up
// and tear-down must stay paired, or one test's store and clock would leak into the next.
class ClientPlayerDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = quenzo_test::ThisTestsTempPath("quenzo_cpd");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    file = dir / "prefs.json";
    PlayerPrefs::Open(file);
    // With the clock fixed, the time stamped on a checkpoint can be compared as an exact text.
    TimeService::SetDebugTime(RecordDateTime::ParseIso("2026-12-27T12:00:00Z")->Value);
  }
  void TearDown() override {
    PlayerPrefs::ResetInMemory();
    TimeService::ResetDebugTime();
    std::filesystem::remove_all(dir);
  }
  // Quests "q7" with 7 levels; everything else is not in the catalogue.
  static ClientPlayerData::QuestCatalogue Catalogue(bool newMeta = false) {
    // The first callback gives a quest's level count, or nothing for an unknown quest; the second
    // tells whether the new meta mode is on.
    return {[](const std::string& id) -> std::optional<int> {
              if (id == "q7") return 7;
              return std::nullopt;
            },
            [newMeta] { return newMeta; }};
  }
  // Drops the values held in memory before reading the file again, so what a test sees afterwards
  // has really reached the disk.
  void Reopen() {
    PlayerPrefs::ResetInMemory();
    PlayerPrefs::Open(file);
  }
  void CheckpointAll(ClientPlayerData& data) {
    data.CreatePlayerGeneralDataCheckpoint();
    data.CreatePlayerEquipmentDataCheckpoint();
    data.CreatePlayerActiveQuestDataCheckpoint();
    data.CreatePlayerQuestHistoryDataCheckpoint();
  }

  std::filesystem::path dir;
  std::filesystem::path file;
};

TEST_F(ClientPlayerDataTest, FirstStartOnAnEmptyStoreUsesDefaultsLogsFiveNotFoundLinesAndWritesNothing) {
  // The capture has to exist before the load, since the lines under test are logged during it.
  LogCapture log;
  ClientPlayerData data(Catalogue());
  data.LoadDataFromStorage();
  for (const char* name : {"PlayerGeneralData", "PlayerEquipmentData", "PlayerActiveQuestData",
                           "PlayerQuestHistoryData", "PlayerCurrencyData"})
    EXPECT_TRUE(log.Has(LogLevel::Info, std::string("No '") + name + "' found in storage")) << log.Dump();
  EXPECT_EQ(data.PlayerGeneralData()->ToJson(), PlayerGeneralData{}.ToJson());
  EXPECT_EQ(data.PlayerCurrencyData()->ToJson(), PlayerCurrencyData{}.ToJson());
  // Loading defaults must not create the file, and there is no checkpoint text until a checkpoint
  // is made.
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(data.PlayerGeneralDataJSONCheckpoint());
}

TEST_F(ClientPlayerDataTest, AnUnreadablePartIsKeptAsideWhileTheOthersLoadAndThePlayerIsToldOnce) {
  PlayerCurrencyData coins;
  coins.SoftCurrency = 250;
  PlayerPrefs::SetString("playercurrencydata", coins.ToJson());
  // Two kinds of damage: this text is cut off and is not JSON at all, while the equipment text
  // below is valid JSON with a string where a list belongs.
  PlayerPrefs::SetString("playergeneraldata", "{\"HasStartedGame\": tr");
  PlayerPrefs::SetString("playerequipmentdata", R"({"OwnedEquipment":"not a list"})");
  PlayerPrefs::Save();
  Reopen();

  LogCapture log;
  ClientPlayerData data(Catalogue());
  data.LoadDataFromStorage();
  EXPECT_EQ(data.PlayerCurrencyData()->SoftCurrency, 250);
  EXPECT_FALSE(data.PlayerGeneralData()->HasStartedGame);
  // The two bad parts give three error lines in all, and the readable currency part adds none.
  EXPECT_EQ(log.Count(LogLevel::Error), 3) << log.Dump();
  EXPECT_TRUE(
      log.Contains("Some saved progress could not be read and was kept aside (PlayerGeneralData, "
                   "PlayerEquipmentData)"));

  // A checkpoint replaces the parts, never the kept texts, which are on disk already.
  CheckpointAll(data);
  data.SaveCheckpointsToDisk();
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetString("playergeneraldata.corrupt"), "{\"HasStartedGame\": tr");
  EXPECT_EQ(PlayerPrefs::GetString("playerequipmentdata.corrupt"), R"({"OwnedEquipment":"not a list"})");
  // The checkpoint has put good JSON under the key again, so reading the part straight from
  // storage no longer meets the cut-off text.
  EXPECT_NO_THROW(ClientPlayerData::GetPlayerGeneralDataFromStorage());

  // A second bad text on a later start does not push out the first one.
  PlayerPrefs::SetString("playergeneraldata", "garbage");
  ClientPlayerData again(Catalogue());
  again.LoadDataFromStorage();
  // The name without a number is already taken by the first bad text, so the second goes to the
  // next free one, ending in .1.
  EXPECT_EQ(PlayerPrefs::GetString("playergeneraldata.corrupt"), "{\"HasStartedGame\": tr");
  EXPECT_EQ(PlayerPrefs::GetString("playergeneraldata.corrupt.1"), "garbage");
}

// Found by fuzzing the load: the currency part is written only at a commit, so a torn one
// was found torn again at every start until then. The fresh part takes the key at once.
TEST_F(ClientPlayerDataTest, AnUnreadablePartIsReplacedByItsFreshPartSoTheNextStartReadsIt) {
  PlayerPrefs::SetString("playercurrencydata", "{\"SoftCurrency\": 12, }");
  // An integer under a key that should hold text counts as unreadable too, and is kept aside in
  // its text form, "7".
  PlayerPrefs::SetInt("playeractivequestdata", 7);
  {
    ClientPlayerData data(Catalogue());
    data.LoadDataFromStorage();
  }
  EXPECT_EQ(PlayerPrefs::GetString("playercurrencydata.corrupt"), "{\"SoftCurrency\": 12, }");
  EXPECT_EQ(PlayerPrefs::GetString("playeractivequestdata.corrupt"), "7");
  // The second load uses the same store with no checkpoint or save in between. No errors and no .1
  // copy mean that the first load itself put readable parts under both keys.
  LogCapture log;
  ClientPlayerData again(Catalogue());
  again.LoadDataFromStorage();
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
  EXPECT_FALSE(PlayerPrefs::HasKey("playercurrencydata.corrupt.1"));
}

// Section data is kept as a JSON tree, and writing a tree recurses: a part nested past the
// limit is kept aside at load, so no later checkpoint has to write it.
TEST_F(ClientPlayerDataTest, APartNestedPastTheLimitIsKeptAsideAndTheCheckpointStillWrites) {
  // The brackets balance, so this is well-formed JSON and depth is the one thing to refuse: 100000
  // arrays inside two objects.
  const std::string deep =
      "{\"LevelSectionData\": {\"s\": " + std::string(100000, '[') + std::string(100000, ']') + "}}";
  PlayerPrefs::SetString("playeractivequestdata", deep);
  LogCapture log;
  ClientPlayerData data(Catalogue());
  data.LoadDataFromStorage();
  EXPECT_TRUE(log.Contains("Some saved progress could not be read and was kept aside (PlayerActiveQuestData)"))
      << log.Dump();
  EXPECT_TRUE(data.PlayerActiveQuestData()->LevelSectionData.empty());
  EXPECT_EQ(PlayerPrefs::GetString("playeractivequestdata.corrupt"), deep);
  CheckpointAll(data);
  EXPECT_TRUE(data.SaveCheckpointsToDisk());
  // The save has put a fresh part under the key, while the deep text stays under its .corrupt
  // name.
  EXPECT_NE(PlayerPrefs::GetString("playeractivequestdata"), deep);
}

TEST_F(ClientPlayerDataTest, ValidationRepairsSavesThatNoLongerFitTheQuestCatalogue) {
  struct Case {
    const char* name;
    const char* questId;
    int level;
    bool newMeta;
    bool expectQuest;
    int expectLevel;
    bool expectSnapshotKept;
  };
  // The quest has 7 levels, so level 9 is moved back to 7 and loses its snapshot, which belonged
  // to another level. Level 7 is still valid, as the upper bound is inclusive, and keeps it. In
  // the new meta mode an unknown quest is left alone, level and snapshot included.
  const Case cases[] = {
      {"removed quest", "gone", 3, false, false, 0, false},
      {"level past the end", "q7", 9, false, true, 7, false},
      {"last level", "q7", 7, false, true, 7, true},
      {"new meta mode keeps it", "gone", 3, true, true, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one store, so the keys of the case before must go first.
    PlayerPrefs::DeleteAll();
    PlayerGeneralData general;
    general.InOverworld = false;
    general.InQuest = true;
    PlayerActiveQuestData active;
    active.QuestProgressData = std::make_shared<QuestProgressData>();
    active.QuestProgressData->QuestID = c.questId;
    active.QuestProgressData->CurrentLevel = c.level;
    // One finished battle marks the saved snapshot: a count of 1 later means it was kept, 0 that
    // it was replaced by a fresh one.
    active.QuestProgressData->LevelSnapshot->CompletedLevelBattles = {"b1"};
    PlayerPrefs::SetString("playergeneraldata", general.ToJson());
    PlayerPrefs::SetString("playeractivequestdata", active.ToJson());

    LogCapture log;
    ClientPlayerData data(Catalogue(c.newMeta));
    data.LoadDataFromStorage();
    const auto& progress = data.PlayerActiveQuestData()->QuestProgressData;
    // This has to be an ASSERT, and the removed-quest case has to leave the loop early, because
    // the checks after them dereference progress.
    ASSERT_EQ(static_cast<bool>(progress), c.expectQuest);
    if (!c.expectQuest) {
      EXPECT_TRUE(data.PlayerGeneralData()->InOverworld);
      EXPECT_FALSE(data.PlayerGeneralData()->InQuest);
      EXPECT_TRUE(log.Has(LogLevel::Error, "Quest with ID 'gone' does not exists anymore, booting player from quest"));
      continue;
    }
    EXPECT_EQ(progress->CurrentLevel, c.expectLevel);
    EXPECT_EQ(progress->LevelSnapshot->CompletedBattlesCount(), c.expectSnapshotKept ? 1 : 0);
    if (c.level == 9) {
      EXPECT_TRUE(log.Has(LogLevel::Error,
                          "Players save data has them on level '9', but there are only '7' levels in this quest, "
                          "moving player to level 7."));
    }
  }
}

TEST_F(ClientPlayerDataTest, TheStoreHoldsTheLastCheckpointNotLaterChanges) {
  ClientPlayerData data(Catalogue());
  data.LoadDataFromStorage();
  data.PlayerCurrencyData()->HardCurrency = 3;
  data.PlayerGeneralData()->CharacterLevel = 2;
  CheckpointAll(data);
  // Level 2 is checkpointed and then replaced by the checkpoint of level 3. Level 4 is set after
  // the last checkpoint, so the save must write 3.
  data.PlayerGeneralData()->CharacterLevel = 3;
  CheckpointAll(data);
  data.PlayerGeneralData()->CharacterLevel = 4;
  ASSERT_TRUE(data.SaveCheckpointsToDisk());
  ASSERT_TRUE(data.SaveCurrencyDataToDisk());
  Reopen();

  auto general = ClientPlayerData::GetPlayerGeneralDataFromStorage();
  ASSERT_TRUE(general);
  EXPECT_EQ(general->CharacterLevel, 3);
  EXPECT_EQ(general->TitleDataVersion, "development");
  EXPECT_EQ(general->LastModified.ToIso(), "2026-12-27T12:00:00Z");
  EXPECT_EQ(ClientPlayerData::GetPlayerCurrencyDataFromStorage()->HardCurrency, 3);
  // Unlike the general part, which got the checkpoint's time, the currency part is saved with its
  // stamp still at the default.
  EXPECT_EQ(ClientPlayerData::GetPlayerCurrencyDataFromStorage()->LastModified, RecordDateTime{});

  // A second start reads everything back unchanged.
  ClientPlayerData second(Catalogue());
  second.LoadDataFromStorage();
  // The comparison is with the checkpoint texts and not with the live parts, because the live
  // character level has moved on to 4.
  EXPECT_EQ(second.PlayerGeneralData()->ToJson(), *data.PlayerGeneralDataJSONCheckpoint());
  EXPECT_EQ(second.PlayerEquipmentData()->ToJson(), *data.PlayerEquipmentDataJSONCheckpoint());
  EXPECT_EQ(second.PlayerActiveQuestData()->ToJson(), *data.PlayerActiveQuestDataJSONCheckpoint());
  EXPECT_EQ(second.PlayerQuestHistoryData()->ToJson(), *data.PlayerQuestHistoryDataJSONCheckpoint());

  auto texts = ClientPlayerData::GetPlayerDataJSONContainerFromStorage();
  EXPECT_EQ(texts.PlayerGeneralDataJSON, data.PlayerGeneralDataJSONCheckpoint());
  EXPECT_TRUE(texts.PlayerCurrencyDataJSON);
}

TEST_F(ClientPlayerDataTest, RemotePartsWinOnEqualOrLaterStampsOnly) {
  ClientPlayerData data(Catalogue());
  data.LoadDataFromStorage();
  // Both local parts get this stamp. The remote general part carries the same one and wins the
  // tie, so level 9 replaces 5; the remote history is one second older and loses, so its entry "q"
  // must not show up.
  const auto stamp = *RecordDateTime::ParseIso("2026-12-01T10:00:00Z");
  data.PlayerGeneralData()->LastModified = stamp;
  data.PlayerGeneralData()->CharacterLevel = 5;
  data.PlayerQuestHistoryData()->LastModified = stamp;

  PlayerGeneralData remoteGeneral;
  remoteGeneral.LastModified = stamp;
  remoteGeneral.CharacterLevel = 9;
  PlayerQuestHistoryData olderHistory;
  olderHistory.LastModified = RecordDateTime::Utc(stamp.Value - std::chrono::seconds(1));
  olderHistory.QuestFurthestCheckpointReached["q"] = 4;
  // There is no equipment entry here on purpose: a part the remote lacks is logged as missing and
  // the client's own is to be uploaded.
  platform::backend::UserDataMap remote{{"generaldata", {remoteGeneral.ToJson()}},
                                        {"questhistorydata", {olderHistory.ToJson()}},
                                        {"activequestdata", {""}}};
  LogCapture log;
  data.RefreshUsingRemoteData(&remote);
  EXPECT_EQ(data.PlayerGeneralData()->CharacterLevel, 9);
  EXPECT_TRUE(data.PlayerQuestHistoryData()->QuestFurthestCheckpointReached.empty());
  EXPECT_TRUE(log.Has(LogLevel::Info, "Client has more up to date PlayerQuestHistoryData"));
  EXPECT_TRUE(log.Has(LogLevel::Error,
                      "Remote is missing PlayerEquipmentData, triggering upload of client PlayerEquipmentData"));
  EXPECT_TRUE(log.Has(LogLevel::Error,
                      "Remote is missing PlayerActiveQuestData, triggering upload of client PlayerActiveQuestData"));
  EXPECT_FALSE(log.Contains("Remote is missing PlayerGeneralData"));
}

TEST_F(ClientPlayerDataTest, UploadOfflineAnswersTheFailureCallbackOnceWithAConnectionError) {
  ClientPlayerData data(Catalogue());
  data.LoadDataFromStorage();
  CheckpointAll(data);
  int successes = 0, failures = 0;
  std::optional<ErrorCodes::QuenzoError> error;
  LogCapture log;
  // The callbacks capture the counters and the error by reference, so those locals are declared
  // before the routine and outlive it.
  engine::Routine r = data.UploadCheckpointPlayerDataRoutine([&] { ++successes; },
                                                             [&](const std::optional<ErrorCodes::QuenzoError>& e) {
                                                               ++failures;
                                                               error = e;
                                                             });
  // No scheduler runs in this test, so the routine is resumed by hand. Offline, one resume must
  // carry it to its end, with the failure callback already called.
  r.handle().resume();
  EXPECT_TRUE(r.handle().done());
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(failures, 1);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->PlayFabErrorCode, PlayFabErrorCode::ConnectionError);
  EXPECT_TRUE(log.Has(LogLevel::Info, "UploadPlayerData: Uploading player data..."));
  EXPECT_TRUE(log.Contains("Opps Something went wrong: Offline"));
}

TEST_F(ClientPlayerDataTest, ABrokenStoreFileStartsTheGameWithTheFileKeptAside) {
  // The three contents are an empty file, JSON cut off in the middle, and bytes that are not JSON.
  for (const std::string& bad :
       {std::string(), std::string("{\"playergeneraldata\": \"{"), std::string("\x01\x02garbage")}) {
    SCOPED_TRACE(bad);
    // Memory and folder are both reset for each content; otherwise the kept files of the round
    // before would shift the numbered names.
    PlayerPrefs::ResetInMemory();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(engine::WriteFileAtomic(file, bad));
    // An older kept file must survive the new one.
    ASSERT_TRUE(engine::WriteFileAtomic(dir / "prefs.json.corrupt", "older"));
    LogCapture log;
    // Here the whole file is set aside at opening, before any part is looked at, unlike the tests
    // above where single keys are kept inside a readable store.
    PlayerPrefs::Open(file);
    ClientPlayerData data(Catalogue());
    data.LoadDataFromStorage();
    EXPECT_EQ(data.PlayerGeneralData()->ToJson(), PlayerGeneralData{}.ToJson());
    // The older file keeps the plain .corrupt name and the new one takes .corrupt.1, with its
    // bytes unchanged.
    EXPECT_EQ(engine::ReadTextFile(dir / "prefs.json.corrupt"), "older");
    EXPECT_EQ(engine::ReadTextFile(dir / "prefs.json.corrupt.1"), bad);
  }
}

}  // namespace
}  // namespace Quenzo
