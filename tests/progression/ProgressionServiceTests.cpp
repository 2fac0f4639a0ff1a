#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "data/ClientPlayerData.h"
#include "economy/CurrencyService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "foundation/Service.h"
#include "progression/PlayedLevel.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"

namespace Quenzo {
namespace {

using namespace ClientServerShared;
using engine::PlayerPrefs;

class EmptyLevel : public PlayedLevel, public ActiveLevelSource {
 public:
  std::vector<LevelSection*> PlayedSections() const override { return {}; }
  std::string PartsHash() const override { return "parts-7"; }
  std::string RandHash() const override { return "rand-7"; }
  const QuestLevelData* PlayedQuestLevelData() const override { return nullptr; }
  QuestGenerationData CurrentGenerationData() const override { return {}; }
  LevelSection* SectionAtWorldPosition(engine::Vector3) const override { return nullptr; }
  PlayedLevel* ActivePlayedLevel() const override { return inLevel ? const_cast<EmptyLevel*>(this) : nullptr; }
  bool inLevel = true;
};

// One run of the game on the store: its save parts, the services and a level.
struct Session {
  Session() {
    data.LoadDataFromStorage();
    go = engine::GameObject::Create("Services");
    currency = go->AddComponent<CurrencyService>();
    service = go->AddComponent<ProgressionService>();
    currency->LoadFrom(*data.PlayerCurrencyData());
    service->SetPlayerData(&data);
    Service<ActiveLevelSource>::Register(&level);
  }
  ~Session() {
    Service<ActiveLevelSource>::Unregister(&level);
    engine::DestroyImmediate(go);
  }
  QuestProgression& Quest() { return *service->QuestProgression(); }

  ClientPlayerData data;
  EmptyLevel level;
  engine::GameObject* go = nullptr;
  CurrencyService* currency = nullptr;
  ProgressionService* service = nullptr;
};

QuestConfig& FirstQuest() { return *ConfigFinder::Instance()->AllQuestsConfig()->QuestConfigs[0]; }

// Plays into level 2 of the first quest, wins a battle there and commits.
void PlayIntoLevelTwo(Session& s, int battles) {
  s.Quest().QuestStarted(FirstQuest());
  s.Quest().QuestLevelGenerated(s.level);
  QuestGenerationData next;
  next.Seed = 41;
  s.Quest().QuestLevelComplete(FirstQuest(), next);
  s.Quest().QuestLevelGenerated(s.level);
  for (int i = 0; i < battles; ++i) {
    s.Quest().AddBricksBrokenFromQuest(3);
    s.currency->AddSoftCurrency(25);
    s.Quest().QuestBattleComplete();
    s.service->CacheSaveCheckpoint();
    s.service->SaveToDisk();
  }
}

class ProgressionCommit : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPlaying(true);
    file = std::filesystem::temp_directory_path() / ("quenzo-progression-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(file);
    ASSERT_TRUE(PlayerPrefs::Open(file));
  }
  void TearDown() override {
    PlayerPrefs::ResetInMemory();
    std::filesystem::remove(file);
  }
  // The game starts again on the same file.
  void Restart() {
    PlayerPrefs::ResetInMemory();
    ASSERT_TRUE(PlayerPrefs::Open(file));
  }

  engine::Harness harness;
  std::filesystem::path file;
};

TEST_F(ProgressionCommit, AQuitInLevelTwoResumesTheSameLevelBattlesAndCurrency) {
  {
    Session first;
    PlayIntoLevelTwo(first, 2);
    // Played on after the last checkpoint: a battle won but never committed.
    first.Quest().QuestBattleComplete();
    first.currency->AddSoftCurrency(1000);
  }
  Restart();
  Session second;
  auto* progress = second.Quest().GetCurrentQuestProgression();
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(second.Quest().IsInQuest());
  EXPECT_EQ(progress->CurrentLevel, 2);
  EXPECT_EQ(progress->CurrentBattle, 3);
  EXPECT_EQ(progress->BattlesCompleteInLevel, 2);
  EXPECT_EQ(progress->SavedGeneratedPartsHash, "parts-7");
  EXPECT_EQ(progress->LevelSnapshot->PartsHash, "parts-7");
  EXPECT_EQ(progress->QuestGenerationData.Seed, 41);
  EXPECT_EQ(second.data.PlayerActiveQuestData()->BricksBrokenInQuest, 6);
  second.currency->LoadFrom(*second.data.PlayerCurrencyData());
  EXPECT_EQ(second.currency->SoftCurrency(), 50);
  EXPECT_TRUE(second.data.PlayerGeneralData()->HasStartedGame);
  EXPECT_FALSE(second.data.PlayerGeneralData()->InOverworld);
}

TEST_F(ProgressionCommit, ACommitWithoutSaveToDiskLeavesTheDiskAsItWasBalancesIncluded) {
  Session s;
  PlayIntoLevelTwo(s, 1);
  const std::string general = PlayerPrefs::GetString("playergeneraldata");
  const std::string active = PlayerPrefs::GetString("playeractivequestdata");
  const int hard = ClientPlayerData::GetPlayerCurrencyDataFromStorage()->HardCurrency;
  s.currency->AddHardCurrency(4);
  s.Quest().QuestBattleComplete();
  s.service->CacheSaveCheckpoint();
  s.service->CacheSaveCheckpoint();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetString("playergeneraldata"), general);
  EXPECT_EQ(PlayerPrefs::GetString("playeractivequestdata"), active);
  // The gems came with the battle: alone on the disk they would be paid again when the
  // battle is played again after a kill.
  EXPECT_EQ(ClientPlayerData::GetPlayerCurrencyDataFromStorage()->HardCurrency, hard);
}

TEST_F(ProgressionCommit, SaveToDiskWritesTheBalancesWithTheBattleTheyCameFrom) {
  Session s;
  PlayIntoLevelTwo(s, 1);
  s.currency->AddHardCurrency(4);
  s.Quest().QuestBattleComplete();
  s.service->CacheSaveCheckpoint();
  ASSERT_TRUE(s.service->SaveToDisk());
  Restart();
  EXPECT_EQ(ClientPlayerData::GetPlayerCurrencyDataFromStorage()->HardCurrency, 4);
  EXPECT_EQ(PlayerPrefs::GetString("playergeneraldata"), s.data.PlayerGeneralDataJSONCheckpoint().value_or(""));
}

TEST_F(ProgressionCommit, TheLevelObjectsCheckpointCallIsTheServicesCommit) {
  {
    Session s;
    PlayIntoLevelTwo(s, 1);
    ASSERT_EQ(Service<SaveCheckpoints>::Get(), s.service);
    s.currency->AddHardCurrency(9);
    // What an enemy's loot drop asks for: the currency joins the checkpoint in the store
    // (in memory), so the next write takes it with the rest.
    Service<SaveCheckpoints>::Get()->CacheSaveCheckpoint();
    EXPECT_EQ(ClientPlayerData::GetPlayerCurrencyDataFromStorage()->HardCurrency, 9);
  }
  EXPECT_EQ(Service<SaveCheckpoints>::Get(), nullptr) << "a service gone leaves the slot";
}

TEST_F(ProgressionCommit, ACommitInTheOverworldLeavesTheQuestPositionAndSnapshotAlone) {
  Session s;
  s.data.PlayerActiveQuestData()->CharacterLocalPositionInSectionX = 3.5f;
  s.level.inLevel = false;
  s.service->CacheSaveCheckpoint();
  EXPECT_TRUE(s.data.PlayerGeneralData()->InOverworld);
  EXPECT_EQ(s.data.PlayerActiveQuestData()->CharacterLocalPositionInSectionX, 3.5f);
  EXPECT_FALSE(harness.log().Contains("Section is null, cant save player position"));
}

// The store is killed at random moments while a session wins battle after battle; every
// start after a kill finds the last checkpoint whole.
TEST_F(ProgressionCommit, AKillAtAnyMomentResumesAtTheLastCheckpoint) {
  std::mt19937 random(7);
  for (int round = 0; round < 12; ++round) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe[0]);
      engine::Log::SetConsoleEnabled(false);
      Restart();
      Session s;
      if (!s.Quest().IsInQuest()) PlayIntoLevelTwo(s, 0);
      // As the start-up does: the quest's counter goes on from the saved one.
      s.Quest().AddBricksBrokenFromQuest(s.data.PlayerActiveQuestData()->BricksBrokenInQuest);
      for (;;) {
        s.Quest().AddBricksBrokenFromQuest(1);
        s.currency->AddSoftCurrency(1);
        s.Quest().QuestBattleComplete();
        s.service->CacheSaveCheckpoint();
        if (!s.service->SaveToDisk()) _exit(3);
        const int battles = s.Quest().GetCurrentQuestProgression()->BattlesCompleteInLevel;
        if (::write(pipe[1], &battles, sizeof battles) != sizeof battles) _exit(4);
      }
    }
    ::close(pipe[1]);
    int last = -1, n = 0;
    ::usleep(std::uniform_int_distribution<int>(2000, 30000)(random));
    ::kill(child, SIGKILL);
    while (::read(pipe[0], &n, sizeof n) == sizeof n) last = n;
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);

    Restart();
    Session s;
    if (last < 0) continue;  // killed before its first checkpoint
    auto* progress = s.Quest().GetCurrentQuestProgression();
    ASSERT_NE(progress, nullptr);
    // The checkpoint reported last, or the one being written when the kill came.
    EXPECT_GE(progress->BattlesCompleteInLevel, last) << "round " << round;
    EXPECT_LE(progress->BattlesCompleteInLevel, last + 1) << "round " << round;
    EXPECT_EQ(s.data.PlayerActiveQuestData()->BricksBrokenInQuest, progress->BattlesCompleteInLevel);
    EXPECT_EQ(progress->CurrentLevel, 2);
    // The currency goes to the store before the other parts at each commit, so a kill in
    // between keeps it a battle ahead: never behind, at most one battle per kill ahead.
    const int soft = s.data.PlayerCurrencyData()->SoftCurrency;
    EXPECT_GE(soft, progress->BattlesCompleteInLevel);
    EXPECT_LE(soft, progress->BattlesCompleteInLevel + round + 1);
  }
}

}  // namespace
}  // namespace Quenzo
