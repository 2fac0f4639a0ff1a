/*
 * Boots the game from the PreLoadingScreen scene on a stepped harness until the registered
 * LoadingController reports its loading completed, then checks the services, scenes, log lines and
 * saved data that stand afterwards. The BootChain fixture opens no data file itself, while GameRun
 * opens one by path, so that a later run in the same test reads what an earlier one left there.
 * Services, prefs, the publisher's cohort and the main scene options are reached through static
 * calls and outlast a single run, which is why runs start by setting defaults and tests end by
 * putting them back. Much of the evidence is log text, so rewording a matched log line breaks a
 * test here.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsEvent.h"
#include "analytics/AnalyticsService.h"
#include "config/ABGroups.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "data/ClientPlayerData.h"
#include "data/LegacySaveData.h"
#include "data/SaveRecords.h"
#include "economy/CurrencyService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "foundation/Service.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "platform/publisher/Orvane.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/BattleHudBridge.h"
#include "screens/Screens.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/menu/LevelSelectViewModel.h"
#include "screens/menu/MainMenuViewModel.h"
#include "screens/menu/MenuScreens.h"
#include "shell/GameController.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/boot/LoadingController.h"
#include "shell/boot/LoadingScreenViewModel.h"
#include "shell/boot/RestartSceneService.h"
#include "shell/ui/HomeScreen.h"

namespace Quenzo {
namespace {

using engine::LogLevel;
using engine::SceneManager;

// The main scene as the game builds it, not as an earlier test left its options.
void BootOptions() { SetMainSceneOptions(MainSceneOptions{}); }

// The object pool's root is kept across loads by design; every other scene's objects count.
bool KeptAcrossLoads(const engine::Scene& scene) { return scene.name() == "DontDestroyOnLoad"; }

// Sums the root objects of the loaded scenes so that a count taken before a restart can be set
// against one taken after it. Only roots are counted: an object left behind under a surviving
// parent would not show.
int RootObjectsInAllScenes() {
  int count = 0;
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    if (!KeptAcrossLoads(*SceneManager::GetSceneAt(i))) count += SceneManager::GetSceneAt(i)->rootCount();
  return count;
}

// Leaves out the same kept scene as the root count does, so the two figures describe the same set
// of scenes and do not depend on whether the pool's root exists yet.
int ScenesLoaded() {
  int count = 0;
  for (int i = 0; i < SceneManager::sceneCount(); ++i) count += KeptAcrossLoads(*SceneManager::GetSceneAt(i)) ? 0 : 1;
  return count;
}

// Leaves a test with the first scene requested but no frame stepped, so a test may still change
// the options before it calls Boot(). The harness is a member, so it exists before SetUp runs and
// lasts until the test object is destroyed.
class BootChain : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPlaying(true);
    // Scenes are registered and options set before the load, so the chain finds both in place
    // whenever it comes to build the main scene.
    RegisterGameScenes();
    BootOptions();
    SceneManager::LoadScene("PreLoadingScreen");
  }

  // Steps until a loading controller has begun the game.
  bool Boot() {
    // The service is fetched again at each check: it is null until a controller has registered
    // itself, and a restart replaces it with another. The result is false when the limit of 3000
    // runs out first, which is why callers assert on it and print the log.
    return harness.StepUntil(
        [] {
          auto* loading = Service<LoadingController>::Get();
          return loading && loading->LoadingCompleted();
        },
        3000);
  }

  // Error lines of the chain, the save and the level's objects; enemies have no bodies yet.
  std::vector<std::string> ErrorLines() {
    // Keeps an Error line only if it holds one of the fragments below; other errors are passed
    // over in silence. The search does not stop at the first match, so a line holding both
    // "[LevelController]" and "Could not locate" is listed twice. Use the result to ask whether
    // there are errors, not how many.
    std::vector<std::string> errors;
    for (const auto& line : harness.log().Lines()) {
      if (line.level != LogLevel::Error) continue;
      for (const char* who : {"[LoadingController]", "[LevelController]", "[SaveDataMigrator]", "[ClientPlayerData]",
                              "[ProgressionService]", "LoadMainScene Error", "No scene with the name",
                              "No canvas found", "Could not locate", "[LevelSectionObjects]", "Can not find breakable"})
        if (line.text.find(who) != std::string::npos) errors.push_back(line.text);
    }
    return errors;
  }

  engine::Harness harness;
};

TEST_F(BootChain, AFreshDataFolderBootsIntoTheFirstLevelOfTheFirstQuestWithoutAnError) {
  ASSERT_TRUE(Boot()) << harness.log().Dump();
  EXPECT_TRUE(ErrorLines().empty()) << harness.log().Dump();
  auto* loading = Service<LoadingController>::Get();
  EXPECT_FALSE(loading->IsLoading());
  EXPECT_FALSE(loading->IsFirstLoad());
  EXPECT_TRUE(loading->AllScenesLoaded());
  EXPECT_FLOAT_EQ(loading->LoadingProgress(), 1.0f);
  auto* quest = Service<ProgressionService>::Get()->QuestProgression();
  ASSERT_NE(quest, nullptr);
  EXPECT_TRUE(quest->IsInQuest());
  // A fresh save starts at level 1, counted from one, with the quest already begun by the chain
  // itself; nothing in this test asks for it.
  EXPECT_EQ(quest->CurrentLevelInQuest(), 1);
  // The chain's steps, in order, each after the one before.
  const char* steps[] = {"WaitForCountryDataRoutine()..",
                         "TrackLoadStartRoutine",
                         "LoadAndMigrateDataRoutine",
                         "TryEnableOnlineMode",
                         "[LoadingController] Loading main scene",
                         "LoadScenesRoutine()",
                         "[LoadingController] Setting up player",
                         "[LoadingController] Waiting for online to enable...",
                         "[LoadingController] Post try online"};
  // One cursor walks the log once and is never set back, so a step is found only at or after the
  // place of the step before it. Whole lines are compared, not fragments. If one step is missing,
  // the cursor runs to the end and the steps after it fail as well, so the first failure is the
  // one to read.
  size_t at = 0;
  const auto& lines = harness.log().Lines();
  for (const char* step : steps) {
    while (at < lines.size() && lines[at].text != step) ++at;
    EXPECT_LT(at, lines.size()) << "missing or out of order: " << step;
  }
  auto* analytics = Service<AnalyticsService>::Get();
  ASSERT_NE(analytics, nullptr);
  // Exactly one of each: a chain that ran its tracking step twice would pass a mere check for
  // presence.
  EXPECT_EQ(analytics->EventsNamed("Load Start").size(), 1u);
  EXPECT_EQ(analytics->EventsNamed("Load End").size(), 1u);
}

// `--section`: the authored battle is the run's only level. A quest level built beside it
// stood in the same place, its start part's props among the section's bricks.
TEST_F(BootChain, AnAuthoredSectionIsPlayedOnItsOwnWithNoQuestLevelBesideIt) {
  MainSceneOptions options;
  options.section = "sections/special-bricks.json";
  // SetUp has already requested the scene under the default options. No frame has been stepped
  // since, so the options are replaced here and the scene is loaded again for the boot to run
  // under them.
  SetMainSceneOptions(options);
  SceneManager::LoadScene("PreLoadingScreen");
  ASSERT_TRUE(Boot()) << harness.log().Dump();
  // Loading is already complete here; the extra steps give a quest level begun late the time to
  // appear before the sections are counted.
  harness.Step(30);
  EXPECT_TRUE(ErrorLines().empty()) << harness.log().Dump();
  EXPECT_TRUE(
      harness.log().Contains("[LoadingController] An authored battle section plays on its own: no quest begins"));
  const auto sections = engine::GameObject::FindObjectsOfType<LevelSection>();
  // An assertion and not an expectation, because front() on an empty vector just below would be
  // undefined.
  ASSERT_EQ(sections.size(), 1u) << "only the authored section stands";
  EXPECT_FALSE(sections.front()->Bricks()->BricksInsideSection().empty());
  EXPECT_EQ(Service<LevelController>::Get()->ActiveLevel(), nullptr);
  EXPECT_FALSE(Service<ProgressionService>::Get()->QuestProgression()->IsInQuest());
  // The options outlive the test. SetUp and GameRun set the defaults again themselves, so this
  // serves whatever builds the main scene without either of them.
  BootOptions();
}

// The loading screen covers the chain's waits, so nothing of the game (a hero on an empty
// sky, the default look) shows before the level is built; its bar only climbs, and once the
// game has begun it fades away. It never takes a press.
TEST_F(BootChain, TheLoadingScreenCoversTheChainThenFadesAwayOnceTheGameBegins) {
  LoadingScreenViewModel* cover = nullptr;
  float lastValue = 0;
  bool climbed = true;
  // The condition waits and measures at once. The cover is searched for until it is found and then
  // kept, and the checks apply only while loading is unfinished, so lastValue ends as the bar's
  // last reading before the game began.
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        auto* loading = Service<LoadingController>::Get();
        if (!cover) cover = engine::GameObject::FindObjectOfType<LoadingScreenViewModel>();
        if (cover && loading && !loading->LoadingCompleted()) {
          EXPECT_TRUE(cover->gameObject().activeInHierarchy());
          EXPECT_GT(cover->Alpha(), 0.9f) << "covered while the chain runs";
          // Once false it stays false: readings of 0.2, 0.5 and 0.4 fail at the third, whatever
          // follows. Equal readings pass, since the bar may stand still during a wait.
          climbed = climbed && cover->BarValue() >= lastValue;
          lastValue = cover->BarValue();
        }
        return loading && loading->LoadingCompleted();
      },
      3000))
      << harness.log().Dump();
  ASSERT_NE(cover, nullptr) << "the loading scene brings its screen";
  EXPECT_TRUE(climbed);
  // A bar stuck at 0 would pass the climbing check, so it must also have got past the middle.
  EXPECT_GT(lastValue, 0.5f);
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with 'v'.
  EXPECT_EQ(cover->VersionText().rfind('v', 0), 0u);
  auto* canvasGroup = cover->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(canvasGroup, nullptr);
  EXPECT_FALSE(canvasGroup->blocksRaycasts);
  // The 0.2 seconds beyond the fade time leave room for the fade to start a few frames late and
  // for its last frame to switch the object off.
  harness.StepSeconds(LoadingScreenViewModel::cFadeTime + 0.2f);
  // The cover is read through a plain pointer after the fade, so this holds only as long as the
  // screen is deactivated at the end and not destroyed.
  EXPECT_FALSE(cover->gameObject().activeInHierarchy()) << "gone once the game has begun";
}

TEST_F(BootChain, ARestartRunsTheWholeChainAgainOnTheSaveAndLeavesNothingOfTheOldScenes) {
  ASSERT_TRUE(Boot()) << harness.log().Dump();
  // The second boot is meant to continue a game, so a save has to be on disk before the restart;
  // the log line checked further down shows that it was read.
  Service<ProgressionService>::Get()->CacheSaveCheckpoint();
  ASSERT_TRUE(Service<ProgressionService>::Get()->SaveToDisk());
  // A Ref tests false once its object has been destroyed, which the wait and the checks below
  // depend on. A plain pointer would keep its old value and tell nothing.
  engine::Ref<LoadingController> oldLoading(Service<LoadingController>::Get());
  engine::Ref<ProgressionService> oldProgression(Service<ProgressionService>::Get());
  engine::Ref<LevelController> oldLevels(Service<LevelController>::Get());
  // Both baselines are taken from the finished first boot, so the second must be compared at the
  // same point, after Boot() has returned.
  const int roots = RootObjectsInAllScenes();
  const int scenes = ScenesLoaded();
  const std::string savedQuest = Service<ProgressionService>::Get()->LastStartedQuestID();

  oldLoading->UnloadAllScenesAndRestart(ReloadGameReason::RecoveredAccount);
  // The old controller has to go first. It already reports its loading completed, so a Boot()
  // called straight away could be satisfied by the old game before the new chain had started.
  ASSERT_TRUE(harness.StepUntil([&] { return !oldLoading; }, 600));
  ASSERT_TRUE(Boot()) << harness.log().Dump();

  EXPECT_FALSE(oldProgression);
  EXPECT_FALSE(oldLevels);
  EXPECT_NE(Service<LoadingController>::Get(), nullptr);
  EXPECT_EQ(Service<LoadingController>::Get()->ReloadReason(), ReloadGameReason::RecoveredAccount);
  EXPECT_FALSE(Service<RestartSceneService>::Exists()) << "the restart scene has gone";
  auto names = [] {
    std::string all;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) all += SceneManager::GetSceneAt(i)->name() + " ";
    return all;
  };
  // Equal counts rule out both a scene left over from the first pass and one that the second pass
  // failed to load; the names are printed to tell which.
  EXPECT_EQ(ScenesLoaded(), scenes) << names();
  EXPECT_EQ(RootObjectsInAllScenes(), roots);
  EXPECT_TRUE(harness.log().Contains("Game restart reason: RecoveredAccount"));
  EXPECT_TRUE(harness.log().Contains("[LoadingController] Player has started game")) << "the second pass read the save";
  EXPECT_EQ(Service<ProgressionService>::Get()->LastStartedQuestID(), savedQuest);
  EXPECT_TRUE(ErrorLines().empty()) << harness.log().Dump();
}

// One run of the game on a data file: booted, played, then quit.
class GameRun {
 public:
  // The values in memory are dropped before the file is opened, so that this run knows only what
  // the file holds and nothing an earlier run in the same process left behind. As in the fixture,
  // the harness member is already built when this body runs.
  explicit GameRun(const std::filesystem::path& prefs) {
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(prefs);
    engine::Application::SetPlaying(true);
    RegisterGameScenes();
    BootOptions();
    SceneManager::LoadScene("PreLoadingScreen");
  }
  bool Boot() {
    return harness.StepUntil(
        [] {
          auto* loading = Service<LoadingController>::Get();
          return loading && loading->LoadingCompleted();
        },
        3000);
  }
  // Uses the LevelController service without a null check, so it belongs after a successful
  // Boot(). It is satisfied as soon as nothing is loading, so the call that starts a load must
  // come before it.
  bool StepUntilLoaded() {
    return harness.StepUntil([] { return !Service<LevelController>::Get()->IsLoading(); }, 3000);
  }
  // Ends with the run: closing the block that holds a GameRun is how a test quits the game.
  // GameRun has no destructor of its own and makes no save on the way out.
  engine::Harness harness;
};

TEST(GameResume, AQuitInLevelTwoAfterACheckpointResumesTheSameLevelBattlesAndCurrency) {
  // The process id keeps test processes running side by side off each other's file. The file is
  // also removed first, since one left by an earlier process with the same id would turn the fresh
  // start into a resume.
  const auto prefs = std::filesystem::temp_directory_path() / ("quenzo-resume-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(prefs);
  std::string partsHash;
  int battles = 0;
  {
    GameRun run(prefs);
    ASSERT_TRUE(run.Boot()) << run.harness.log().Dump();
    auto* levels = Service<LevelController>::Get();
    ASSERT_NE(levels->ActiveLevel(), nullptr) << "the first level was built";
    levels->CompleteLevelAndContinue();
    ASSERT_TRUE(run.StepUntilLoaded());
    auto* quest = Service<ProgressionService>::Get()->QuestProgression();
    ASSERT_EQ(quest->CurrentLevelInQuest(), 2);
    ASSERT_NE(levels->ActiveLevel(), nullptr);
    // Copied into a string outside the block, because the level goes with the run while the hash
    // is needed to show that the second run built the same parts.
    partsHash = levels->ActiveLevel()->PartsHash();
    // A battle of level 2 won: its reward and the checkpoint.
    Service<CurrencyService>::Get()->AddSoftCurrency(35);
    quest->QuestBattleComplete();
    // Read back after the battle is counted, so the resumed record is held to the number the game
    // itself reached and not to one written down here.
    battles = quest->GetCurrentQuestProgression()->BattlesCompleteInLevel;
    Service<ProgressionService>::Get()->CacheSaveCheckpoint();
    ASSERT_TRUE(Service<ProgressionService>::Get()->SaveToDisk());
    // Played on past the checkpoint, then quit without another.
    Service<CurrencyService>::Get()->AddSoftCurrency(500);
  }
  // The first run's block has closed, so its harness is gone before this one is built on the same
  // file.
  GameRun again(prefs);
  ASSERT_TRUE(again.Boot()) << again.harness.log().Dump();
  auto* quest = Service<ProgressionService>::Get()->QuestProgression();
  EXPECT_TRUE(quest->IsInQuest());
  EXPECT_EQ(quest->CurrentLevelInQuest(), 2);
  ASSERT_NE(Service<LevelController>::Get()->ActiveLevel(), nullptr);
  EXPECT_EQ(Service<LevelController>::Get()->ActiveLevel()->PartsHash(), partsHash);
  EXPECT_TRUE(again.harness.log().Contains("[LoadingController] Placed character at loaded position"))
      << again.harness.log().Dump();
  EXPECT_EQ(quest->GetCurrentQuestProgression()->BattlesCompleteInLevel, battles);
  // 35 and not 535: the reward was in the checkpoint that reached the disk, while the 500 added
  // afterwards went with the quit. It also shows that finishing level 1 paid no soft currency into
  // this save.
  EXPECT_EQ(Service<CurrencyService>::Get()->SoftCurrency(), 35);
  // The second run is still alive here, so the values in memory are cleared as well as the file,
  // and the next test starts from neither.
  engine::PlayerPrefs::ResetInMemory();
  std::filesystem::remove(prefs);
}

// A save this build started is marked as needing none of the old migrations: its version
// text ("1.18.0") reads as older than the versions they were for, and a second start that
// ran them would rebuild the experience from the level and re-key the equipment.
TEST(GameResume, ANewSavesExperienceAndEquipmentComeBackUntouchedOnTheSecondStart) {
  const auto prefs =
      std::filesystem::temp_directory_path() / ("quenzo-second-start-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(prefs);
  ClientServerShared::CharacterEquipmentData cape;
  cape.ItemUniqueID = "backpiece-cape_Common";
  cape.EquipmentID = "backpiece-cape";
  cape.ItemLevel = 3;
  cape.EquipmentType = ClientServerShared::EquipmentType::BackPiece;
  std::string equipmentSaved;
  {
    GameRun run(prefs);
    ASSERT_TRUE(run.Boot()) << run.harness.log().Dump();
    ClientPlayerData* data = Service<LoadingController>::Get()->PlayerData();
    ASSERT_NE(data, nullptr);
    // Experience and a cape earned in play, saved as the game saves them.
    data->PlayerGeneralData()->TotalXPGained = 1234;
    // The change is made on the live record; the checkpoint calls that follow are what carry it
    // towards the disk, one for the general data and one for the equipment.
    data->PlayerEquipmentData()->OwnedEquipment.push_back(cape);
    data->CreatePlayerGeneralDataCheckpoint();
    data->CreatePlayerEquipmentDataCheckpoint();
    ASSERT_TRUE(data->SaveCheckpointsToDisk());
    // Taken from storage and not from the live record, and as the complete JSON, so the comparison
    // after the second start notices a change in whatever field is written out, not only in the
    // cape.
    equipmentSaved = ClientPlayerData::GetPlayerEquipmentDataFromStorage()->ToJson();
  }
  GameRun again(prefs);
  ASSERT_TRUE(again.Boot()) << again.harness.log().Dump();
  EXPECT_FALSE(again.harness.log().Contains("Migrating character XP")) << again.harness.log().Dump();
  EXPECT_FALSE(again.harness.log().Contains("Migrating character equipment")) << again.harness.log().Dump();
  auto general = ClientPlayerData::GetPlayerGeneralDataFromStorage();
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(general->FirstTimeAppVersion.value_or(""), engine::Application::version());
  EXPECT_EQ(general->TotalXPGained, 1234);
  // Storage and the live record are checked separately, since a start could load the right
  // experience and write back another, or the reverse.
  EXPECT_EQ(Service<LoadingController>::Get()->PlayerData()->PlayerGeneralData()->TotalXPGained, 1234);
  auto equipment = ClientPlayerData::GetPlayerEquipmentDataFromStorage();
  ASSERT_NE(equipment, nullptr);
  EXPECT_EQ(equipment->ToJson(), equipmentSaved);
  ASSERT_EQ(equipment->OwnedEquipment.size(), 1u);
  EXPECT_EQ(equipment->OwnedEquipment.front(), cape);
  engine::PlayerPrefs::ResetInMemory();
  std::filesystem::remove(prefs);
}

TEST(GameResume, ALegacySaveIsMigratedOnceAndPlaysOnInItsQuest) {
  const auto prefs = std::filesystem::temp_directory_path() / ("quenzo-legacy-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(prefs);
  {
    // This harness serves only to write the old save. It ends with its block, before the loop
    // builds a GameRun with a harness of its own.
    engine::Harness harness;
    engine::PlayerPrefs::Open(prefs);
    ClientServerShared::LegacySaveData legacy;
    legacy.FirstTimeAppVersion = "1.1";
    legacy.HasStartedGame = true;
    legacy.InQuest = true;
    legacy.LastStartedQuestID = "quest-1";
    legacy.SoftCurrency = 210;
    legacy.QuestProgressData = std::make_shared<ClientServerShared::QuestProgressData>();
    legacy.QuestProgressData->QuestID = "quest-1";
    legacy.QuestProgressData->CurrentLevel = 1;
    legacy.QuestProgressData->CurrentBattle = 1;
    legacy.QuestProgressData->QuestGenerationData.Seed = 1234;
    // The old format is one JSON text under a single key. The migration has to remove that key,
    // which the loop checks after both starts.
    engine::PlayerPrefs::SetString("entitydata", legacy.ToJson());
    ASSERT_TRUE(engine::PlayerPrefs::Save());
  }
  // The first pass must migrate and the second must not, so the log check compares the presence of
  // the message with start == 0 and fails on a missing migration as well as on a repeated one.
  for (int start = 0; start < 2; ++start) {
    GameRun run(prefs);
    ASSERT_TRUE(run.Boot()) << run.harness.log().Dump();
    EXPECT_EQ(run.harness.log().Contains("Migrating legacy data.."), start == 0);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("entitydata"));
    auto* quest = Service<ProgressionService>::Get()->QuestProgression();
    EXPECT_TRUE(quest->IsInQuest());
    // The seed comes from the old record, so finding it again shows that the quest was carried
    // over and not begun anew under the same ID.
    EXPECT_EQ(quest->GetCurrentQuestProgression()->QuestGenerationData.Seed, 1234);
    EXPECT_NE(Service<LevelController>::Get()->ActiveLevel(), nullptr) << "the saved quest's level was rebuilt";
    // The same 210 on both passes: a migration that ran again and added its amount would give 420
    // on the second.
    EXPECT_EQ(Service<CurrencyService>::Get()->SoftCurrency(), 210);
    // With the old key gone, the second start has only the new records to read, so they are
    // brought up to date on disk before this run ends.
    Service<ProgressionService>::Get()->CacheSaveCheckpoint();
    Service<ProgressionService>::Get()->SaveToDisk();
  }
  engine::PlayerPrefs::ResetInMemory();
  std::filesystem::remove(prefs);
}

// The player's A/B group is the publisher's cohort, which the device keeps: one assigned on a
// start (as `--cohort` does) is taken up by the SDK's start in the boot chain, so every
// catalogue the loading screen sets up is the new meta's, and the next start keeps it unasked.
TEST(GameCohort, ACohortAssignedOnceChoosesTheCataloguesOfThisStartAndTheNext) {
  const auto prefs = std::filesystem::temp_directory_path() / ("quenzo-cohort-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(prefs);
  ABGroups::SetCohortProvider(nullptr);
  // One start of the game and what it must come up with. Without a value in `assigned` the start
  // makes no AssignCohort call, which differs from assigning some text.
  struct Start {
    std::optional<std::string> assigned;
    std::string group;
    bool newMeta;
  };
  // The order matters, because the three starts share one data file. The second assigns nothing
  // and must still get the new meta from what the first left on the device; the third assigns
  // again and must return to the control catalogues.
  const Start starts[] = {{"NewMetaAB", "NewMetaAB", true}, {std::nullopt, "NewMetaAB", true}, {"", "", false}};
  for (const Start& start : starts) {
    SCOPED_TRACE(start.assigned.value_or("(none assigned)"));
    // A new process: the SDK knows no cohort until it starts.
    platform::publisher::Orvane::Reset();
    GameRun run(prefs);
    // This has its place between the two calls around it: GameRun's constructor clears and reopens
    // the prefs, and the cohort has to be set before Boot() steps the chain to the SDK's start.
    if (start.assigned) platform::publisher::Orvane::AssignCohort(*start.assigned);
    ASSERT_TRUE(run.Boot()) << run.harness.log().Dump();
    // The group's name stands twice in the expected line, once as the A/B group and once as the
    // publisher's cohort, so the two must agree for the line to be found.
    const std::string line = "[ABGroups] A/B group '" + start.group + "' (publisher cohort '" + start.group +
                             "'): " + (start.newMeta ? "the new meta" : "the control catalogues");
    EXPECT_TRUE(run.harness.log().Contains(line)) << run.harness.log().Dump();
    ASSERT_NE(ConfigFinder::Game(), nullptr);
    EXPECT_EQ(ConfigFinder::Game()->NewMetaMode(), start.newMeta);
    EXPECT_EQ(ConfigFinder::Instance()->AllQuestsConfig(), start.newMeta
                                                               ? ConfigFinder::Instance()->AllQuestsConfigNewMeta()
                                                               : ConfigFinder::Instance()->AllQuestsConfigControl());
    EXPECT_EQ(ConfigFinder::Instance()->AllLevelPartsConfig(),
              start.newMeta ? ConfigFinder::Instance()->AllLevelPartsConfigNewMetaMode()
                            : ConfigFinder::Instance()->AllLevelPartsConfigLegacy());
  }
  platform::publisher::Orvane::Reset();
  engine::PlayerPrefs::ResetInMemory();
  std::filesystem::remove(prefs);
}

// A fresh player of the new meta waits on the home's level select; its Play begins quest 1's
// level 1 with no record yet, which is no fault, and leaves the home for the battle's screen.
// A later level begun without the record its earlier levels leave still is a fault.
TEST(NewMetaFirstLevel, AFreshPlayersPlayLeavesTheHomeForLevelOneWithoutAnErrorAndALaterLevelWithoutARecordLogsOne) {
  const auto prefs =
      std::filesystem::temp_directory_path() / ("quenzo-newmeta-first-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(prefs);
  ABGroups::SetCohortProvider(nullptr);
  platform::publisher::Orvane::Reset();
  const std::string missing = "BeginQuestLevelRoutine: QuestProgressData is NULL";
  // Unlike the fixture's ErrorLines, this takes each Error line whatever its source, so an
  // unrelated error during the boot or the battle fails this test too.
  const auto errorLines = [](engine::Harness& harness) {
    std::vector<std::string> errors;
    for (const auto& line : harness.log().Lines())
      if (line.level == LogLevel::Error) errors.push_back(line.text);
    return errors;
  };
  {
    GameRun run(prefs);
    // The screens the executable puts over its main scene, the home's among them.
    MainSceneOptions options;
    options.onBuilt = [](engine::Scene&) {
      AttachBattleScreens();
      AttachMenuScreens();
    };
    // GameRun's constructor has just put the default options back, so these can only be set after
    // it, and before Boot() gets as far as building the main scene.
    SetMainSceneOptions(options);
    platform::publisher::Orvane::AssignCohort(ABGroups::cNewMetaAB);
    ASSERT_TRUE(run.Boot()) << run.harness.log().Dump();
    ASSERT_TRUE(ConfigFinder::Game()->NewMetaMode());
    auto* quests = Service<ProgressionService>::Get()->QuestProgression();
    ASSERT_EQ(quests->GetCurrentQuestProgression(), nullptr) << "a fresh player has no quest record yet";
    LevelSelectViewModel* page = nullptr;
    // Waits for a page that is active, not merely present, since the press below stands for a
    // player who can see it. The pointer found here is the one pressed.
    ASSERT_TRUE(run.harness.StepUntil(
        [&page] {
          page = FindScreen<LevelSelectViewModel>();
          return page && page->gameObject().activeInHierarchy();
        },
        3000))
        << run.harness.log().Dump();
    page->OnPressedPlay();
    // Waiting for the level comes before waiting for the load to end: right after the press
    // nothing may be loading yet, and StepUntilLoaded would then be satisfied too early.
    ASSERT_TRUE(run.harness.StepUntil([] { return Service<LevelController>::Get()->ActiveLevel() != nullptr; }, 6000))
        << run.harness.log().Dump();
    ASSERT_TRUE(run.StepUntilLoaded());
    EXPECT_TRUE(run.harness.log().Contains("[LevelSelectViewModel] Level 1 of quest 1 begins"));
    // The battle is played under its own screen, not under the home's header and tabs.
    EXPECT_FALSE(Service<HomeScreen>::Get()->HomeShown());
    const auto* header = FindScreen<MainMenuViewModel>();
    EXPECT_TRUE(!header || !header->gameObject().activeInHierarchy()) << "the home's header stays over the battle";
    const auto* hud = FindScreen<InGameViewModel>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->gameObject().activeInHierarchy());
    // Compared with an empty vector instead of asking for emptiness, so that a failure prints the
    // error lines themselves.
    EXPECT_EQ(errorLines(run.harness), std::vector<std::string>{});
    const ClientServerShared::QuestProgressData* progress = quests->GetCurrentQuestProgression();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->QuestID, quests->GetCurrentQuestConfig()->ID);
    EXPECT_EQ(progress->CurrentLevel, 1);
    EXPECT_EQ(quests->CurrentLevelInQuest(), 1);

    // Stages the lost record. The log is cleared with it, so that the single error expected below
    // can come only from the second begin. The `progress` pointer above refers to the record
    // dropped here and must not be read from this point on.
    quests->SetQuestProgressData(nullptr);
    run.harness.log().Clear();
    const QuestConfig* quest = quests->CurrentQuestConfigNewMeta();
    ASSERT_NE(quest, nullptr);
    // The callback is handed to the game and could still be held after a failed assertion has left
    // this block, so it shares ownership of the flag and does not point at a local variable.
    auto entered = std::make_shared<bool>(false);
    Service<GameController>::Get()->BeginQuestLevel(*quest, 2, [entered] { *entered = true; });
    ASSERT_TRUE(run.harness.StepUntil([entered] { return *entered; }, 6000)) << run.harness.log().Dump();
    const auto errors = errorLines(run.harness);
    // Exactly one error is wanted: none would mean the lost record went unnoticed, and a second
    // would mean the level did not recover from it. The check after it matches only the start of
    // the line, leaving the rest of its wording free.
    ASSERT_EQ(errors.size(), 1u) << run.harness.log().Dump();
    EXPECT_EQ(errors.front().rfind(missing, 0), 0u) << errors.front();
    ASSERT_NE(quests->GetCurrentQuestProgression(), nullptr) << "a new record stands in for the lost one";
    // The new record takes the level that was asked for, 2, and does not fall back to 1.
    EXPECT_EQ(quests->GetCurrentQuestProgression()->CurrentLevel, 2);
  }
  // The onBuilt hook would otherwise stay in the options and attach these screens to the next main
  // scene built without a reset. The run has already ended with its block, so nothing is using the
  // options any more.
  BootOptions();
  platform::publisher::Orvane::Reset();
  engine::PlayerPrefs::ResetInMemory();
  std::filesystem::remove(prefs);
}

}  // namespace
}  // namespace Quenzo
