// The boot chain on data folders a player may really have: parts torn by a crash, values of
// the wrong kind, numbers the game has no level for, a hero saved fallen. The game either
// plays (never idles on the loading step) or stops with a line saying what; what was there
// before is kept, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "data/SaveRecords.h"
#include "economy/CurrencyService.h"
#include "engine/core/Application.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/QuestFailedPrompt.h"
#include "shell/autoplay/AutoPlayer.h"
#include "shell/boot/LoadingController.h"
#include "support/TempPath.h"

namespace Quenzo {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* cGeneral = "playergeneraldata";
constexpr const char* cActive = "playeractivequestdata";

// Stores that held each fault, kept beside this file.
fs::path FaultFile(const std::string& name) {
  return fs::path(QUENZO_CONTENT_DIR).parent_path() / "tests" / "shell" / "faults" / name;
}

int ErrorsContaining(const engine::LogCapture& log, const std::string& fragment) {
  int n = 0;
  for (const auto& line : log.Lines())
    if (line.level == engine::LogLevel::Error && line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

// The game as main builds it (the shell's main scene), booted on one preferences file.
class Boot {
 public:
  explicit Boot(const fs::path& prefs, bool withBot = false) {
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(prefs);
    engine::Application::SetPlaying(true);
    RegisterGameScenes();
    MainSceneOptions options;
    if (withBot)
      options.onBuilt = [this](engine::Scene&) {
        bot = engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
        bot->SetSeed(5);
        bot->SetQuiet(true);
      };
    SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("PreLoadingScreen");
  }
  ~Boot() {
    SetMainSceneOptions({});
    engine::PlayerPrefs::ResetInMemory();
  }
  // Steps until the chain has begun the game or given up; false when it did neither.
  bool Finish() {
    return harness.StepUntil(
        [] {
          auto* loading = Service<LoadingController>::Get();
          return loading && loading->LoadingCompleted() && !loading->IsLoading();
        },
        3000);
  }
  // In a level of a quest, the character standing in it: play, not an idle loading step.
  static bool Playing() {
    auto* levels = Service<LevelController>::Get();
    auto* service = Service<ProgressionService>::Get();
    return levels && levels->ActiveLevel() && service && service->QuestProgression() &&
           service->QuestProgression()->IsInQuest() && !levels->IsLoading();
  }
  static QuestProgression& Quest() { return *Service<ProgressionService>::Get()->QuestProgression(); }
  static Character* Hero() {
    auto* players = Service<PlayerController>::Get();
    return players ? players->Character() : nullptr;
  }

  engine::Harness harness;
  engine::Ref<AutoPlayer> bot;
};

class SaveTrust : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = quenzo_test::ThisTestsTempPath("quenzo-trust");
    fs::remove_all(dir);
    fs::create_directories(dir);
    prefs = dir / "prefs.json";
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string Read(const fs::path& file) { return engine::ReadTextFile(file).value_or(""); }
  static void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  }
  static json Store(const fs::path& file) { return json::parse(Read(file)); }
  static json Part(const json& store, const char* key) { return json::parse(store.at(key).get<std::string>()); }
  static void SetPart(json& store, const char* key, const json& part) { store[key] = part.dump(); }

  fs::path dir;
  fs::path prefs;
};

// ---------------------------------------------------------------- the hostile folder table

struct HostileCase {
  const char* name;
  const char* file;  // under tests/shell/faults
  // The error line the boot must give.
  const char* says;
  // The key whose stored value cannot be read and must be kept aside as it was (or none).
  const char* keptKey;
  // After the boot: what the game must hold.
  std::function<void(const Boot&)> check;
};

class HostileDataFolder : public SaveTrust, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileDataFolder, TheGamePlaysWithALineSayingWhatAndKeepsWhatWasThere) {
  const HostileCase& c = GetParam();
  fs::copy_file(FaultFile(c.file), prefs);
  const std::string before = Read(prefs);
  std::string keptValue;
  if (c.keptKey) {
    const json stored = json::parse(before);
    keptValue =
        stored.at(c.keptKey).is_string() ? stored.at(c.keptKey).get<std::string>() : stored.at(c.keptKey).dump();
  }
  {
    Boot boot(prefs);
    ASSERT_TRUE(boot.Finish()) << boot.harness.log().Dump();
    EXPECT_EQ(Service<LoadingController>::Get()->BootFailure(), "") << boot.harness.log().Dump();
    ASSERT_TRUE(boot.harness.StepUntil([] { return Boot::Playing(); }, 3000)) << boot.harness.log().Dump();
    EXPECT_TRUE(boot.harness.log().Contains(c.says)) << boot.harness.log().Dump();
    if (c.check) c.check(boot);
  }
  if (c.keptKey) {
    const json after = Store(prefs);
    const std::string aside = std::string(c.keptKey) + ".corrupt";
    ASSERT_TRUE(after.contains(aside)) << after.dump(1);
    EXPECT_EQ(after.at(aside).get<std::string>(), keptValue);
  }
}

void InLevelOneOfQuestOne(const Boot&) {
  EXPECT_EQ(Boot::Quest().CurrentLevelInQuest(), 1);
  EXPECT_EQ(Boot::Quest().GetCurrentQuestProgression()->QuestID.value_or(""), "quest-1");
}

INSTANTIATE_TEST_SUITE_P(
    Boot, HostileDataFolder,
    ::testing::Values(
        // A crash tore the active quest's part: its quest starts over.
        HostileCase{"TruncatedActiveQuestPart", "truncated-active-quest.json",
                    "Stored PlayerActiveQuestData could not be read", cActive, InLevelOneOfQuestOne},
        HostileCase{"ActiveQuestPartIsANumber", "active-quest-number.json",
                    "Stored PlayerActiveQuestData could not be read (it is not a text)", cActive, InLevelOneOfQuestOne},
        HostileCase{"ActiveQuestPartIsAnObject", "active-quest-object.json",
                    "Stored PlayerActiveQuestData could not be read (it is not a text)", cActive, InLevelOneOfQuestOne},
        // The general part is read by the preloading screen before the chain: no guard there
        // killed the boot.
        HostileCase{"UnreadableGeneralPart", "general-torn.json", "Stored PlayerGeneralData could not be read",
                    cGeneral, InLevelOneOfQuestOne},
        HostileCase{
            "LevelBelowOne", "level-minus-three.json",
            "Players save data has them on level '-3', which is no level of this quest, moving player to level 1.",
            nullptr,
            [](const Boot&) {
              EXPECT_EQ(Boot::Quest().CurrentLevelInQuest(), 1);
              EXPECT_EQ(Boot::Quest().GetCurrentQuestProgression()->BattlesCompleteInLevel, 0);
            }},
        HostileCase{"QuestTheCatalogueLacks", "unknown-quest.json",
                    "Quest with ID 'quest-gone' does not exists anymore", nullptr, InLevelOneOfQuestOne},
        // Saved by the old give-up: battles counted, no snapshot to rebuild them from.
        HostileCase{"BattlesCountedWithoutASnapshot", "fell-without-snapshot.json",
                    "[LoadingController] The save counts 2 battle(s) won in level 3 but holds no snapshot of it",
                    nullptr,
                    [](const Boot&) {
                      EXPECT_EQ(Boot::Quest().CurrentLevelInQuest(), 3);
                      EXPECT_EQ(Boot::Quest().GetCurrentQuestProgression()->BattlesCompleteInLevel, 0);
                      ASSERT_NE(Boot::Hero(), nullptr);
                      EXPECT_FALSE(Boot::Hero()->Alive()) << "saved fallen, it comes back fallen";
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTrust, AStoreThatIsNotAnObjectIsMovedAsideWholeAndTheGamePlaysFresh) {
  const std::string torn = Read(FaultFile("truncated-active-quest.json")).substr(0, 300);
  Write(prefs, torn);
  {
    Boot boot(prefs);
    ASSERT_TRUE(boot.Finish()) << boot.harness.log().Dump();
    ASSERT_TRUE(boot.harness.StepUntil([] { return Boot::Playing(); }, 3000)) << boot.harness.log().Dump();
    EXPECT_TRUE(boot.harness.log().Contains("is not a valid preferences file")) << boot.harness.log().Dump();
  }
  EXPECT_EQ(Read(dir / "prefs.json.corrupt"), torn);
}

// ---------------------------------------------------------------- a boot that fails

// Without a catalogue it needs (the quests it plays, the economy that grants a new player
// its character and its currencies) the game cannot play the save: the chain says what
// failed, does not begin play on default records, asks to quit, and leaves the save as it was.
struct MissingCatalogue {
  const char* folder;
  const char* filePrefix;
  const char* catalogue;
};

class BootWithoutACatalogue : public SaveTrust, public ::testing::WithParamInterface<MissingCatalogue> {};

INSTANTIATE_TEST_SUITE_P(Catalogues, BootWithoutACatalogue,
                         ::testing::Values(MissingCatalogue{"quests", "AllQuestsConfig-", "AllQuestsConfig"},
                                           MissingCatalogue{"economy", "EconomyConfig", "EconomyConfig"}),
                         [](const auto& info) { return std::string(info.param.catalogue); });

TEST_P(BootWithoutACatalogue, FailsSayingWhichAndLeavesTheSaveAsItWas) {
  const MissingCatalogue& missing = GetParam();
  engine::Application::ClearQuitRequest();
  ShellTest::ContentRootGuard restore;
  const fs::path content = dir / "content";
  fs::copy(QUENZO_CONTENT_DIR, content, fs::copy_options::recursive);
  int removed = 0;
  for (const auto& entry : fs::directory_iterator(content / missing.folder))
    if (entry.path().filename().string().rfind(missing.filePrefix, 0) == 0) removed += fs::remove(entry.path());
  ASSERT_GT(removed, 0);
  engine::Resources::SetContentRoot(content);
  engine::Resources::ClearCache();
  fs::copy_file(FaultFile("fell-without-snapshot-alive.json"), prefs);
  const std::string before = Read(prefs);
  const std::string failure = std::string("the content folder lacks the catalogue(s) ") + missing.catalogue;
  {
    Boot boot(prefs);
    ASSERT_TRUE(boot.harness.StepUntil(
        [] {
          auto* loading = Service<LoadingController>::Get();
          return loading && loading->LoadingCompleted();
        },
        3000))
        << boot.harness.log().Dump();
    auto* loading = Service<LoadingController>::Get();
    EXPECT_EQ(loading->BootFailure(), failure);
    EXPECT_EQ(LoadingController::LastBootFailure(), loading->BootFailure());
    EXPECT_TRUE(boot.harness.log().Has(engine::LogLevel::Error, "[LoadingController] The game cannot start: " +
                                                                    failure + "; the saved progress is left as it was"))
        << boot.harness.log().Dump();
    EXPECT_TRUE(engine::Application::quitRequested());
    boot.harness.Step(30);
    EXPECT_FALSE(Boot::Playing());
    boot.harness.world().SendApplicationPause(true);
    boot.harness.world().SendApplicationQuit();
    EXPECT_TRUE(engine::PlayerPrefs::Save());
  }
  EXPECT_EQ(Read(prefs), before);
  engine::Application::ClearQuitRequest();
}

TEST_F(SaveTrust, ThePauseSaveIsSkippedWhileLoadingAndRunsOnResume) {
  fs::copy_file(FaultFile("fell-without-snapshot-alive.json"), prefs);
  const std::string before = Read(prefs);
  Boot boot(prefs);
  ASSERT_TRUE(boot.harness.StepUntil([] { return Service<ProgressionService>::Get() != nullptr; }, 3000));
  ASSERT_FALSE(Service<LoadingController>::Get()->LoadingCompleted());
  boot.harness.world().SendApplicationPause(true);
  boot.harness.world().SendApplicationPause(false);
  EXPECT_EQ(Read(prefs), before) << "nothing written while the boot loads";
  ASSERT_TRUE(boot.Finish());
  ASSERT_TRUE(boot.harness.StepUntil([] { return Boot::Playing(); }, 3000));
  const std::string booted = Read(prefs);
  Service<CurrencyService>::Get()->AddSoftCurrency(40);
  Service<ProgressionService>::Get()->CacheSaveCheckpoint();
  // The currency part goes down with the commit; the other parts wait for a save.
  const std::string committed = Read(prefs);
  boot.harness.world().SendApplicationPause(false);
  EXPECT_NE(Read(prefs), committed) << "the resume wrote the checkpoint";
  EXPECT_NE(Read(prefs), booted);
}

// ---------------------------------------------------------------- the hero's fall

// The fall is saved as the fall it is: in the level, health 0, the snapshot holding the
// battles the save counts. A restart brings the failed screen back; no battle counts twice.
TEST_F(SaveTrust, AFallIsSavedAsAFallAndARestartComesBackToIt) {
  int battlesWon = 0;
  {
    Boot boot(prefs);
    ASSERT_TRUE(boot.Finish()) << boot.harness.log().Dump();
    ASSERT_TRUE(boot.harness.StepUntil([] { return Boot::Playing(); }, 3000));
    Character* hero = Boot::Hero();
    ASSERT_NE(hero, nullptr);
    hero->Kill();
    battlesWon = Boot::Quest().GetCurrentQuestProgression()->BattlesCompleteInLevel;
  }
  const json store = Store(prefs);
  EXPECT_EQ(Part(store, cGeneral).at("CharacterHealth"), 0.0);
  EXPECT_TRUE(Part(store, cGeneral).at("InQuest").get<bool>());
  const json progress = Part(store, cActive).at("QuestProgressData");
  EXPECT_EQ(progress.at("BattlesCompleteInLevel"), battlesWon);
  EXPECT_EQ(progress.at("LevelSnapshot").at("CompletedLevelBattles").size(), static_cast<size_t>(battlesWon));
  EXPECT_FALSE(progress.at("LevelSnapshot").at("SectionObjectsData").empty());

  Boot again(prefs);
  ASSERT_TRUE(again.Finish()) << again.harness.log().Dump();
  ASSERT_TRUE(again.harness.StepUntil([] { return Boot::Playing(); }, 3000));
  ASSERT_NE(Boot::Hero(), nullptr);
  EXPECT_FALSE(Boot::Hero()->Alive());
  auto* prompt = dynamic_cast<QuestFailedPrompt*>(Service<FlowScreens>::Get());
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->Shown());
  EXPECT_EQ(Boot::Quest().GetCurrentQuestProgression()->BattlesCompleteInLevel, battlesWon);
}

// The store the old give-up left: level 3 with two battles counted and no snapshot, the
// hero alive. Each battle's turn ends and the bot plays it to an end of its own.
TEST_F(SaveTrust, TheOldGiveUpStoreIsPlayedToItsEnd) {
  fs::copy_file(FaultFile("fell-without-snapshot-alive.json"), prefs);
  Boot boot(prefs, true);
  ASSERT_TRUE(boot.Finish()) << boot.harness.log().Dump();
  ASSERT_TRUE(
      boot.harness.StepUntil([&] { return boot.bot && (boot.bot->QuestComplete() || boot.bot->GaveUp()); }, 120000))
      << boot.harness.log().Dump();
  // No battle of the level it resumed was counted twice.
  int won = 0;
  for (const auto& line : boot.bot->Lines())
    if (line.rfind("quest 1 level 3:", 0) == 0) ++won;
  EXPECT_LE(won, 1) << "level 3 is finished once";
}

// ---------------------------------------------------------------- a full disk

TEST_F(SaveTrust, AWriteThatFailsIsAnErrorAndThePlayerIsToldOnce) {
  Boot boot(prefs);
  ASSERT_TRUE(boot.Finish()) << boot.harness.log().Dump();
  ASSERT_TRUE(boot.harness.StepUntil([] { return Boot::Playing(); }, 3000));
  const std::string before = Read(prefs);
  engine::PlayerPrefs::SetBeforeRenameHook([] { return false; });  // every write fails
  auto* service = Service<ProgressionService>::Get();
  for (int i = 0; i < 3; ++i) {
    Service<CurrencyService>::Get()->AddSoftCurrency(5);  // something to write
    service->CacheSaveCheckpoint();
    EXPECT_FALSE(service->SaveToDisk());
    boot.harness.Step(2);
  }
  EXPECT_TRUE(service->LastSaveFailed());
  EXPECT_EQ(ErrorsContaining(boot.harness.log(), "[GameController] Progress cannot be saved"), 1)
      << boot.harness.log().Dump();
  EXPECT_GE(ErrorsContaining(boot.harness.log(), "[ClientPlayerData] Could not write the checkpoint"), 1);
  EXPECT_EQ(Read(prefs), before) << "nothing was written, and nothing said it was";
  engine::PlayerPrefs::SetBeforeRenameHook(nullptr);
  service->CacheSaveCheckpoint();
  EXPECT_TRUE(service->SaveToDisk());
  EXPECT_FALSE(service->LastSaveFailed());
}

}  // namespace
}  // namespace Quenzo
