#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EncounterScene.h"
#include "MainSceneFixture.h"
#include "analytics/AnalyticsEvent.h"
#include "analytics/AnalyticsService.h"
#include "analytics/Profilers.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "config/ABGroups.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "config/QuestConfig.h"
#include "data/ClientPlayerData.h"
#include "economy/CurrencyService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "foundation/Service.h"
#include "level/objects/Dropper.h"
#include "level/objects/PlayerResources.h"
#include "level/objects/placed/TeleportGate.h"
#include "level/objects/placed/TutorialActionVolume.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "loadout/CharacterAbilities.h"
#include "platform/publisher/Orvane.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "progression/TeleportGateTrigger.h"
#include "progression/encounters/AbilityAngelEncounter.h"
#include "screens/BattleHudBridge.h"
#include "screens/cards/AbilityAssignCard.h"
#include "screens/menu/MenuScreens.h"
#include "shell/GameController.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/LevelPlay.h"
#include "shell/autoplay/AutoPlayer.h"
#include "shell/boot/LoadingController.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

QuestProgression* Progression() { return Service<ProgressionService>::Get()->QuestProgression(); }
LevelController& Levels() { return *Service<LevelController>::Get(); }
LevelPlay* Play() { return engine::GameObject::FindObjectOfType<LevelPlay>(); }

std::vector<LevelSection*> Battles() {
  std::vector<LevelSection*> battles;
  for (LevelSection* section : Levels().ActiveLevel()->PlayedSections())
    if (section->GetLevelSectionData() && section->GetLevelSectionData()->IsBattle) battles.push_back(section);
  return battles;
}

// The game booted from its loading chain on a data file, played by the bot alone.
class BotRun {
 public:
  // With `screens`, the battle's and the home's screens join the main scene as the executable
  // attaches them; a `cohort` is given to the player before the boot, as `--cohort` does.
  explicit BotRun(const std::filesystem::path& prefs, bool screens = false, const std::string& cohort = "") {
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(prefs);
    if (!cohort.empty()) platform::publisher::Orvane::AssignCohort(cohort);
    engine::Application::SetPlaying(true);
    RegisterGameScenes();
    MainSceneOptions options;
    options.onBuilt = [this, screens](engine::Scene&) {
      if (screens) {
        AttachBattleScreens();
        AttachMenuScreens();
      }
      bot = engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
      bot->SetSeed(5);
      bot->SetQuiet(true);
    };
    SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("PreLoadingScreen");
  }
  ~BotRun() { SetMainSceneOptions({}); }

  // Steps until the character stands in a battle of the level (or before its exit gate).
  bool StepUntilPlaying(int frames = 3000) {
    return harness.StepUntil(
        [] {
          auto* loading = Service<LoadingController>::Get();
          auto* play = Play();
          return loading && loading->LoadingCompleted() && !Levels().IsLoading() && play &&
                 (play->CurrentBattle() || play->AtExitGate());
        },
        frames);
  }

  engine::Harness harness;
  engine::Ref<AutoPlayer> bot;
};

class QuestPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    ABGroups::SetCohortProvider(nullptr);
    prefs = std::filesystem::temp_directory_path() / ("quenzo-questplay-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(prefs);
  }
  void TearDown() override {
    platform::publisher::Orvane::Reset();
    engine::PlayerPrefs::ResetInMemory();
    std::filesystem::remove(prefs);
  }

  ContentRootGuard contentRoot;
  std::filesystem::path prefs;
};

TEST_F(QuestPlay, EveryBattleOfLevelOneIsFoughtInTurnAndTheExitGateLeadsIntoLevelTwo) {
  BotRun run(prefs);
  ASSERT_TRUE(run.StepUntilPlaying()) << run.harness.log().Dump();
  const std::vector<LevelSection*> battles = Battles();
  ASSERT_GE(battles.size(), 2u);
  const std::string levelOneHash = Levels().ActiveLevel()->PartsHash();
  // Each battle is fought where it lies, in the level's order, and only after the one before.
  for (size_t i = 0; i < battles.size(); ++i) {
    ASSERT_TRUE(run.harness.StepUntil([&] { return Play()->CurrentBattle() == battles[i]; }, 20000))
        << "battle " << i + 1 << "\n"
        << run.harness.log().Dump();
    for (size_t j = 0; j < battles.size(); ++j) EXPECT_EQ(battles[j]->BattleComplete(), j < i) << i << " " << j;
    EXPECT_EQ(Progression()->GetCurrentQuestProgression()->BattlesCompleteInLevel, static_cast<int>(i));
  }
  ASSERT_TRUE(run.harness.StepUntil([] { return Progression()->CurrentLevelInQuest() == 2; }, 20000))
      << run.harness.log().Dump();
  ASSERT_TRUE(run.StepUntilPlaying());
  EXPECT_NE(Levels().ActiveLevel()->PartsHash(), levelOneHash);
  EXPECT_EQ(Play()->CurrentBattleNumber(), 1);
  EXPECT_EQ(Progression()->GetCurrentQuestProgression()->BattlesCompleteInLevel, 0);
  EXPECT_EQ(Progression()->GetCurrentQuestProgression()->CurrentBattle, static_cast<int>(battles.size()) + 1);
  ASSERT_FALSE(run.bot->Lines().empty());
  const std::string seed = std::to_string(Progression()->GetCurrentQuestProgression()->QuestGenerationData.Seed);
  EXPECT_EQ(run.bot->Lines().front().rfind(
                "quest 1 level 1: seed " + seed + ", battles won " + std::to_string(battles.size()) + ", turns ", 0),
            0u)
      << run.bot->Lines().front();
}

TEST_F(QuestPlay, AShortQuestIsPlayedThroughItsTeleportsToItsEnd) {
  // The first quest cut down to two levels: the second is its boss level.
  auto* quest = ConfigFinder::Instance()->AllQuestsConfig()->QuestConfigs.front().get();
  ASSERT_GE(quest->QuestLevelData.size(), 2u);
  quest->QuestLevelData.resize(2);
  quest->LevelCount = 2;
  BotRun run(prefs);
  ASSERT_TRUE(run.harness.StepUntil([&] { return run.bot && (run.bot->QuestComplete() || run.bot->GaveUp()); }, 120000))
      << run.harness.log().Dump();
  ASSERT_TRUE(run.bot->QuestComplete()) << run.bot->Lines().back();
  const auto& lines = run.bot->Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("quest 1 level 1: seed ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[1].rfind("quest 1 level 2: seed ", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("quest 1 complete: 2 levels, ", 0), 0u) << lines[2];
  EXPECT_FALSE(Progression()->IsInQuest());
  EXPECT_TRUE(Progression()->IsQuestComplete(quest));
  EXPECT_EQ(Levels().ActiveLevel(), nullptr);
  // Each battle fought was announced once as it began, and the quest's end once.
  auto* analytics = Service<AnalyticsService>::Get();
  ASSERT_NE(analytics, nullptr);
  const auto complete = analytics->EventsNamed("Quest Complete");
  ASSERT_EQ(complete.size(), 1u);
  EXPECT_EQ(complete.front().properties.value("Quest ID", ""), quest->ID);
  const size_t won = lines[2].find(" battles won");
  ASSERT_NE(won, std::string::npos) << lines[2];
  const size_t from = lines[2].rfind(' ', won - 1) + 1;
  // A boss level's battles begin twice: once with their battle kind, once without.
  int battlesBegun = 0;
  for (const auto& event : analytics->EventsNamed("Battle Begin"))
    battlesBegun += event.properties.contains("BattleType");
  EXPECT_EQ(battlesBegun, std::stoi(lines[2].substr(from, won - from))) << lines[2];
  // The quest's flow, each moment once and in its order, with the level it names.
  std::vector<std::string> flow;
  for (const auto& event : analytics->RecordedEvents())
    if (event.name == "Quest Begin" || event.name == "Level Begin" || event.name == "Level Complete" ||
        event.name == "Quest Complete")
      flow.push_back(event.name + (event.name.rfind("Level", 0) == 0
                                       ? " " + std::to_string(event.properties.value("Level In Quest", 0))
                                       : ""));
  // The boot chain puts a new player into the first level: that entry is no "Level Begin".
  EXPECT_EQ(flow, (std::vector<std::string>{"Quest Begin", "Level Complete 1", "Level Begin 2", "Level Complete 2",
                                            "Quest Complete"}));
  const auto begun = analytics->EventsNamed("Level Begin");
  ASSERT_FALSE(begun.empty());
  EXPECT_EQ(begun.front().properties.value("Quest ID", ""), quest->ID);
  EXPECT_NE(begun.front().properties.value("Level ID", "null"), "null");
  // The profilers measured the last level's load and the last battle won, largest first.
  const auto load = Analytics::LevelLoadProfiler::Results();
  ASSERT_EQ(load.size(), 27u);
  EXPECT_EQ(load.front().first, "TotalTime");
  EXPECT_GT(load.front().second, 0.0f);
  EXPECT_TRUE(std::is_sorted(load.begin(), load.end(), [](auto& a, auto& b) { return a.second > b.second; }));
  EXPECT_GT(Analytics::BattleCompleteProfiler::SavingTime, 0.0f);
  // Every sound the quest asked for (skill offers, equipment put on, hits) is one the game knows.
  EXPECT_FALSE(run.harness.log().Contains("Unknown sound request")) << run.harness.log().Dump();
}

// Quests whose level 2 opens with a battle of bricks alone (seeds 29 and 50) lost that battle
// from the checkpoint once it was won: the resumed game fought it again as battle 1.
class QuestPlayResume : public QuestPlay, public ::testing::WithParamInterface<unsigned> {};
INSTANTIATE_TEST_SUITE_P(Seeds, QuestPlayResume, ::testing::Values(5u, 29u, 50u));

TEST_P(QuestPlayResume, AQuitAfterLevelTwosFirstBattleResumesAtItsSecondBattle) {
  engine::Random::InitState(GetParam());
  std::string partsHash;
  {
    BotRun run(prefs);
    // Level 2's first battle won and its checkpoint written: the character is on to the second.
    ASSERT_TRUE(run.harness.StepUntil(
        [] {
          auto* progression = Service<ProgressionService>::Exists() ? Progression() : nullptr;
          auto* progress = progression ? progression->GetCurrentQuestProgression() : nullptr;
          return progress && progress->CurrentLevel == 2 && Play()->CurrentBattleNumber() == 2;
        },
        60000))
        << run.harness.log().Dump();
    ASSERT_EQ(Progression()->GetCurrentQuestProgression()->BattlesCompleteInLevel, 1);
    partsHash = Levels().ActiveLevel()->PartsHash();
    // The player quits: the game writes again what it holds, a checkpoint whose write failed
    // (a full or busy disk) among it.
    run.harness.world().SendApplicationQuit();
    ASSERT_FALSE(Service<ProgressionService>::Get()->LastSaveFailed()) << "the checkpoint never reached the disk\n"
                                                                       << run.harness.log().Dump();
  }
  // The balls carried at the checkpoint, those picked up on the way among them, as the disk
  // holds them: the store in memory keeps a checkpoint even when its write failed, and the
  // resume reads the file.
  engine::PlayerPrefs::ResetInMemory();
  engine::PlayerPrefs::Open(prefs);
  const auto saved = ClientPlayerData::GetPlayerActiveQuestDataFromStorage();
  ASSERT_NE(saved, nullptr);
  const size_t savedBalls = saved->EquipedProjectiles.size();
  EXPECT_GT(savedBalls, static_cast<size_t>(MainSceneOptions{}.balls)) << "level 1 lies full of balls to pick up";
  BotRun again(prefs);
  // Before the character runs on (and picks up more).
  ASSERT_TRUE(again.harness.StepUntil(
      [] {
        auto* loading = Service<LoadingController>::Get();
        return loading && loading->LoadingCompleted();
      },
      3000));
  EXPECT_EQ(Service<PlayerController>::Get()->Character()->CharacterProjectiles()->EquipedProjectiles().size(),
            savedBalls);
  ASSERT_TRUE(again.StepUntilPlaying()) << again.harness.log().Dump();
  auto* progress = Progression()->GetCurrentQuestProgression();
  EXPECT_EQ(progress->CurrentLevel, 2);
  EXPECT_EQ(progress->BattlesCompleteInLevel, 1);
  EXPECT_EQ(Levels().ActiveLevel()->PartsHash(), partsHash);
  const std::vector<LevelSection*> battles = Battles();
  ASSERT_GE(battles.size(), 2u);
  EXPECT_TRUE(battles[0]->BattleComplete());
  EXPECT_FALSE(battles[1]->BattleComplete());
  EXPECT_EQ(Play()->CurrentBattle(), battles[1]);
  EXPECT_EQ(Play()->CurrentBattleNumber(), 2);
}

TEST_F(QuestPlay, TheFirstBattlesLootReachesTheWalletAndIsCommittedWithItsCheckpoint) {
  BotRun run(prefs);
  ASSERT_TRUE(run.StepUntilPlaying()) << run.harness.log().Dump();
  // The game itself put the bag and the dropper beside the player and game controllers.
  ASSERT_TRUE(Service<PlayerResources>::Exists());
  ASSERT_TRUE(Service<Dropper>::Exists());
  auto* currency = Service<CurrencyService>::Get();
  ASSERT_NE(currency, nullptr);
  EXPECT_EQ(currency->SoftCurrency(), 0);
  const int seed = Progression()->GetCurrentQuestProgression()->QuestGenerationData.Seed;
  EXPECT_GE(seed, 0);
  EXPECT_LE(seed, GameController::cMaxQuestSeed);
  ASSERT_TRUE(run.harness.StepUntil(
      [] { return Progression()->GetCurrentQuestProgression()->BattlesCompleteInLevel == 1; }, 20000))
      << run.harness.log().Dump();
  run.harness.Step();
  // Every broken brick of the standard kinds drops a rune worth one coin.
  EXPECT_GT(currency->SoftCurrency(), 0);
  const auto stored = ClientPlayerData::GetPlayerCurrencyDataFromStorage();
  ASSERT_NE(stored, nullptr);
  EXPECT_GT(stored->SoftCurrency, 0);
  EXPECT_LE(stored->SoftCurrency, currency->SoftCurrency());
}

TEST_F(QuestPlay, TheGameControllerBeginsTheQuestAnewAndAgainFromACheckpoint) {
  BotRun run(prefs);
  ASSERT_TRUE(run.StepUntilPlaying()) << run.harness.log().Dump();
  auto& controller = *Service<GameController>::Get();
  const QuestConfig& quest = *ConfigFinder::Instance()->AllQuestsConfig()->QuestConfigs.front();
  auto loaded = [] { return !Levels().IsLoading() && Levels().ActiveLevel(); };

  // Anew: a fresh progress record on a fresh seed, at the first level.
  Progression()->GetCurrentQuestProgression()->BattlesCompleteInLevel = 2;
  int begun = 0;
  controller.BeginQuest(quest, [&] { ++begun; });
  ASSERT_TRUE(run.harness.StepUntil([&] { return begun == 1 && loaded(); }, 3000)) << run.harness.log().Dump();
  auto* progress = Progression()->GetCurrentQuestProgression();
  EXPECT_EQ(progress->CurrentLevel, 1);
  EXPECT_EQ(progress->BattlesCompleteInLevel, 0);
  EXPECT_GE(progress->QuestGenerationData.Seed, 0);
  EXPECT_LE(progress->QuestGenerationData.Seed, GameController::cMaxQuestSeed);

  // At a checkpoint: the whole quest is planned on a fresh seed. The first fireplace comes
  // after the fifth battle, in the second level of three battles, so the quest resumes
  // there, entered at its start, with the checkpoint's tally.
  ClientServerShared::QuestCheckpointSnapshot checkpoint;
  checkpoint.CheckpointNumber = 1;
  checkpoint.BricksBroken = 12;
  controller.BeginQuestAtCheckpoint(quest, checkpoint, [&] { ++begun; });
  ASSERT_TRUE(run.harness.StepUntil([&] { return begun == 2 && loaded(); }, 6000)) << run.harness.log().Dump();
  EXPECT_FALSE(run.harness.log().Contains("Could not find checkpoint in quest")) << run.harness.log().Dump();
  progress = Progression()->GetCurrentQuestProgression();
  EXPECT_EQ(progress->CurrentLevel, 2);
  EXPECT_EQ(progress->CurrentBattle, 1);
  EXPECT_EQ(Progression()->BricksBrokenFromQuest(), 12);
  EXPECT_LE(progress->QuestGenerationData.Seed, GameController::cMaxQuestSeed);
  // The character stands in the level, past its entrance gate.
  const engine::Vector3 at = Service<PlayerController>::Get()->Character()->transform().position();
  EXPECT_NE(Levels().ActiveLevel()->SectionAtWorldPosition(at), nullptr);
}

// The level-complete screen the exit gate opens, written down.
class RecordingScreens : public FlowScreens {
 public:
  int levelCompleteShown = 0;
  void ShowQuestFailedScreen() override {}
  void HideQuestFailedScreen() override {}
  bool ShowLevelCompleteScreen() override {
    ++levelCompleteShown;
    return true;
  }
};

// A battle the bot cannot win (its balls do no damage; the hero is kept alive) ends its run
// after exactly its turn limit, with a line saying which battle, and the game is told to end.
TEST_F(QuestPlay, ABattleNotWonInSixtyTurnsEndsTheBotsRunWithALineSayingWhich) {
#if defined(__SANITIZE_ADDRESS__)
  // Sixty whole turns of the game, which the sanitizers slow past the test's time; the normal
  // build runs it.
  GTEST_SKIP() << "sixty turns outlast the test's time under the sanitizers";
#endif
  engine::Application::ClearQuitRequest();
  // The quest this random state draws opens on a battle whose volleys come back quickly
  // (with quest seeds below a million, seed 5's first battle keeps slow enemies to the end).
  engine::Random::InitState(3);
  BotRun run(prefs);
  ASSERT_TRUE(run.StepUntilPlaying()) << run.harness.log().Dump();
  Character* hero = Service<PlayerController>::Get()->Character();
  ASSERT_NE(hero, nullptr);
  hero->CharacterProperties()->_characterMaxAttack = 0;
  // No single strike may fell it either: a brick strikes with all its health.
  hero->SetHealth(1.0e6f, 1000000);
  ASSERT_TRUE(run.harness.StepUntil(
      [&] {
        if (hero->Health() < static_cast<float>(hero->StartingHealth())) hero->Heal(1.0e6f);
        return run.bot->GaveUp();
      },
      400000))
      << run.harness.log().Dump();
  EXPECT_EQ(run.bot->Turns(), AutoPlayer::cMaxTurnsPerBattle);
  EXPECT_FALSE(run.bot->QuestComplete());
  ASSERT_FALSE(run.bot->Lines().empty());
  EXPECT_EQ(run.bot->Lines().back(), "battle 1 of level 1 not won after 60 turns");
  run.harness.Step();
  EXPECT_TRUE(engine::Application::quitRequested());
  engine::Application::ClearQuitRequest();
}

// In the new meta each enemy turn of a battle still going ends with the points summary of
// the turn just played: the line carries that turn's tally, read before its counters are
// reset for the next volley, so a turn that scored never reports 0.
TEST_F(QuestPlay, TheNewMetasTurnSummaryReportsThePointsOfTheTurnJustPlayed) {
  BotRun run(prefs, true, ABGroups::cNewMetaAB);
  ASSERT_TRUE(run.StepUntilPlaying()) << run.harness.log().Dump();
  ASSERT_TRUE(ConfigFinder::Game()->NewMetaMode());
  auto* controller = Service<GameController>::Get();
  Character* hero = Service<PlayerController>::Get()->Character();
  ASSERT_TRUE(controller && hero);
  // What each finished turn earned, as the flow counts it into the level's points.
  auto earned = std::make_shared<std::vector<int>>();
  controller->OnTurnEnded.Subscribe(
      *hero, [earned, hero] { earned->push_back(hero->CharacterProjectiles()->TotalPointsThisTurnNewMetaMode()); });
  const std::string prefix = "Points this turn == ";
  auto reported = [&] {
    std::vector<int> points;
    for (const auto& line : run.harness.log().Lines())
      if (line.level == engine::LogLevel::Error && line.text.rfind(prefix, 0) == 0)
        points.push_back(std::stoi(line.text.substr(prefix.size())));
    return points;
  };
  ASSERT_TRUE(run.harness.StepUntil(
      [&] {
        const auto points = reported();
        return std::count_if(points.begin(), points.end(), [](int p) { return p > 0; }) >= 2;
      },
      60000))
      << run.harness.log().Dump();
  // The lines follow the turns in order, each with its own turn's tally; a turn that won its
  // battle has none.
  const std::vector<int> points = reported();
  std::size_t turn = 0;
  for (int p : points) {
    while (turn < earned->size() && (*earned)[turn] != p) ++turn;
    ASSERT_LT(turn, earned->size()) << "a summary of " << p << " that no turn earned, after turns earning "
                                    << ::testing::PrintToString(*earned);
    ++turn;
  }
}

TEST_F(QuestPlay, TheExitGateOpensTheLevelsEndOnceAndOnlyAfterEveryBattleIsWon) {
  BotRun run(prefs);
  ASSERT_TRUE(run.StepUntilPlaying()) << run.harness.log().Dump();
  RecordingScreens screens;
  Service<FlowScreens>::Register(&screens, true);
  auto* gate = dynamic_cast<TeleportGateTrigger*>(Levels().ActiveLevel()->ExitGate());
  ASSERT_NE(gate, nullptr);
  const std::vector<LevelSection*> battles = Battles();
  for (size_t i = 0; i + 1 < battles.size(); ++i) battles[i]->_battleComplete = true;
  Levels().ExitGateEntered(*gate);
  EXPECT_EQ(screens.levelCompleteShown, 0) << "a battle is still to be won";
  battles.back()->_battleComplete = true;
  Levels().ExitGateEntered(*gate);
  Levels().ExitGateEntered(*gate);
  EXPECT_EQ(screens.levelCompleteShown, 1);
  EXPECT_EQ(Progression()->CurrentLevelInQuest(), 1) << "the screen's continue completes the level";
  // The screen's continue: the level completes once, however often it is asked.
  EXPECT_TRUE(Levels().LevelCompleted());
  EXPECT_FALSE(Levels().LevelCompleted());
  EXPECT_EQ(Progression()->CurrentLevelInQuest(), 2);
  Service<FlowScreens>::Unregister(&screens);
}

// The first quest's second level opens with the angel: the bot walks the hero in and takes the
// gift by the screen's button, the commit holds it, and a restart resumes on that level past
// the angel, with the gift kept and the angel gone.
TEST_F(QuestPlay, TheAngelOnTheFirstQuestsRoadGivesItsAbilityAndARestartResumesPastIt) {
  auto inLevel = [](int level) {
    auto* loading = Service<LoadingController>::Get();
    return loading && loading->LoadingCompleted() && Levels().ActiveLevel() && !Levels().IsLoading() &&
           Progression()->CurrentLevelInQuest() == level;
  };
  // What the hero's first level names, which no level-up hands over.
  const auto gift = ConfigFinder::Player()->GetNewAbilityGrantedAtCharacterLevel(1);
  ASSERT_NE(gift, nullptr);
  auto giftsOwned = [&gift] {
    auto* abilities = Service<PlayerController>::Get()->Character()->GetPart<CharacterAbilities>();
    return abilities ? abilities->GetCountOfAbilityOwned(gift.get()) : -1;
  };
  std::string partsHash;
  {
    BotRun run(prefs, true);
    ASSERT_TRUE(run.harness.StepUntil([&] { return inLevel(1); }, 3000)) << run.harness.log().Dump();
    EXPECT_EQ(engine::GameObject::FindObjectOfType<AbilityAngelEncounter>(true), nullptr)
        << "the first level is the aiming lesson's";
    engine::Ref<AbilityAngelEncounter> angel;
    ASSERT_TRUE(run.harness.StepUntil(
        [&] {
          angel = engine::Ref<AbilityAngelEncounter>(engine::GameObject::FindObjectOfType<AbilityAngelEncounter>());
          return inLevel(2) && angel;
        },
        30000))
        << "the second level places the angel\n"
        << run.harness.log().Dump();
    EXPECT_FALSE(angel->AbilityGranted());
    EXPECT_EQ(giftsOwned(), 0);
    Character* hero = Service<PlayerController>::Get()->Character();
    ASSERT_TRUE(run.harness.StepUntil(
        [&] { return !angel || (angel->AbilityGranted() && !hero->HasMovementOverride()); }, 6000))
        << run.harness.log().Dump();
    ASSERT_TRUE(angel) << run.harness.log().Dump();
    EXPECT_TRUE(run.harness.log().Contains("[AutoPlayer] claimed the angel's ability")) << run.harness.log().Dump();
    EXPECT_EQ(Progression()->GetCurrentQuestProgression()->BattlesCompleteInLevel, 0) << "met before the first battle";
    EXPECT_EQ(giftsOwned(), 2);
    partsHash = Levels().ActiveLevel()->PartsHash();
    // The commit the angel made at its end is what a quit now writes.
    ASSERT_TRUE(Service<ProgressionService>::Get()->SaveToDisk());
    // The gift's cards fly onto the battle bar, hidden as the hero walks on, and go: none
    // stays over the button, hiding its count, for the rest of the quest.
    auto cardsUp = [] {
      int up = 0;
      for (AbilityAssignCard* card : engine::GameObject::FindObjectsOfType<AbilityAssignCard>(true))
        up += card->gameObject().activeSelf();
      return up;
    };
    EXPECT_TRUE(run.harness.StepUntil([&] { return cardsUp() == 0; }, 600)) << cardsUp() << " cards never landed";
  }
  BotRun again(prefs, true);
  ASSERT_TRUE(again.harness.StepUntil([&] { return inLevel(2); }, 3000)) << again.harness.log().Dump();
  EXPECT_TRUE(again.harness.log().Contains("[LoadingController] Placed character at loaded position"))
      << again.harness.log().Dump();
  EXPECT_EQ(Levels().ActiveLevel()->PartsHash(), partsHash);
  EXPECT_EQ(engine::GameObject::FindObjectOfType<AbilityAngelEncounter>(), nullptr) << "the angel stays gone";
  EXPECT_EQ(giftsOwned(), 2);
  EXPECT_FALSE(again.harness.log().Contains("Character does not have any abilities to earn"));
}

TEST_F(QuestPlay, TheCharacterRunsInThroughTheGateAndOnThroughTheLevelToEachBattle) {
  BotRun run(prefs);
  // Entering: the save waits until the character has run in through the gate, so it is
  // saved standing in a section of the level.
  ASSERT_TRUE(run.harness.StepUntil(
      [] {
        auto* loading = Service<LoadingController>::Get();
        return loading && loading->LoadingCompleted() && Levels().ActiveLevel() && !Levels().IsLoading();
      },
      3000));
  Character* hero = Service<PlayerController>::Get()->Character();
  ASSERT_NE(hero, nullptr);
  EXPECT_NE(Levels().ActiveLevel()->SectionAtWorldPosition(hero->transform().position()), nullptr);
  EXPECT_FALSE(run.harness.log().Contains("cant save player position")) << run.harness.log().Dump();
  const std::vector<LevelSection*> battles = Battles();
  ASSERT_GE(battles.size(), 2u);
  // From the gate to the first battle, and from each won battle to the next, the character
  // moves a stride a frame: it is never put anywhere.
  for (LevelSection* battle : {battles[0], battles[1]}) {
    engine::Vector3 last = hero->transform().position();
    float longestStep = 0, way = 0;
    ASSERT_TRUE(run.harness.StepUntil(
        [&] {
          const engine::Vector3 now = hero->transform().position();
          const float step = engine::Distance(now, last);
          last = now;
          // A won battle's last volley may still be flying home; the run starts after it.
          if (Play()->Running()) {
            longestStep = std::max(longestStep, step);
            way += step;
          }
          return Play()->CurrentBattle() == battle;
        },
        20000))
        << run.harness.log().Dump();
    EXPECT_GT(way, 3.0f) << "it ran to the battle";
    EXPECT_LT(longestStep, 0.5f);
  }
  EXPECT_FALSE(run.harness.log().Contains("did not arrive")) << run.harness.log().Dump();
  EXPECT_FALSE(run.harness.log().Contains("still moving")) << run.harness.log().Dump();
}

// At a level's end the player has to walk into the exit gate: the gate stands drawn ahead of
// the hero, the level's pointers lead there one after the other, and the doors swing open.
TEST_F(QuestPlay, AtALevelsEndTheExitGateStandsDrawnAndItsPointersLeadTheHeroInThroughItsOpenDoors) {
  BotRun run(prefs);
  ASSERT_TRUE(run.harness.StepUntil([] { return Play() && Play()->AtExitGate(); }, 20000)) << run.harness.log().Dump();
  // The player lifts the finger and looks before walking on.
  run.bot->SetEnabled(false);
  auto& input = engine::World::Current().Get<engine::InputSystem>();
  input.ClearQueue();
  input.ReleaseMouse();
  auto* trigger = dynamic_cast<TeleportGateTrigger*>(Levels().ActiveLevel()->ExitGate());
  ASSERT_NE(trigger, nullptr);
  auto* gate = trigger->GetComponent<TeleportGate>();
  ASSERT_NE(gate, nullptr);
  int drawn = 0;
  for (auto* renderer : trigger->GetComponentsInChildren<engine::MeshRenderer>())
    if (renderer->enabled()) ++drawn;
  EXPECT_GE(drawn, 5) << "the arch, its glow and both doors";
  ASSERT_TRUE(gate->DoorsShown());

  // The pointer that shows next stands between the hero and the gate, on the way in.
  Character* hero = Service<PlayerController>::Get()->Character();
  engine::Vector3 from = hero->transform().position(), to = trigger->transform().position();
  from.y = to.y = 0;
  const engine::Vector3 way = (to - from).Normalized();
  const float length = engine::Distance(from, to);
  auto pointerAhead = [&]() -> TutorialActionVolume* {
    for (auto* volume : engine::GameObject::FindObjectsOfType<TutorialActionVolume>()) {
      engine::Vector3 offset = volume->transform().position() - from;
      offset.y = 0;
      const float along = engine::Dot(offset, way);
      const float aside = (offset - way * along).Magnitude();
      if (along > 0.5f && along < length && aside < 1.0f && volume->_pointerCanvasGroup &&
          volume->_pointerCanvasGroup->alpha > 0.9f)
        return volume;
    }
    return nullptr;
  };
  ASSERT_TRUE(run.harness.StepUntil([&] { return pointerAhead() != nullptr; }, 120)) << "no pointer leads to the gate";

  ASSERT_TRUE(run.harness.StepUntil([&] { return trigger->DoorsOpen(); }, 600)) << run.harness.log().Dump();
  run.harness.Step(static_cast<int>((TeleportGate::cDoorOpenSeconds + 0.2f) * 60));
  EXPECT_NEAR(gate->_leftDoor->localEulerAngles().y, 360 - TeleportGate::cDoorOpenAngle, 1.0f);
  EXPECT_NEAR(gate->_rightDoor->localEulerAngles().y, TeleportGate::cDoorOpenAngle, 1.0f);
  EXPECT_EQ(Progression()->CurrentLevelInQuest(), 1) << "nobody walked in yet";

  // The bot walks in as a player does, and the next level begins.
  run.bot->SetEnabled(true);
  ASSERT_TRUE(run.harness.StepUntil(
      [] { return Progression()->CurrentLevelInQuest() == 2 && Play() && Play()->CurrentBattle(); }, 6000))
      << run.harness.log().Dump();
  EXPECT_FALSE(run.harness.log().Contains("[ERROR]")) << run.harness.log().Dump();
}

// A finger pushed up the screen while the hero is the player's, lifted while the game walks it.
class RunningFinger {
 public:
  void Follow(const Character& hero) {
    const bool down = !hero.HasMovementOverride();
    if (down == _down) return;
    EncounterScene::HoldForward(down);
    _down = down;
  }
  ~RunningFinger() {
    if (_down) EncounterScene::HoldForward(false);
  }

 private:
  bool _down = false;
};

// The player at the level's end with the exit's doors shut again and opening as the level opens
// them once its last battle is won: the finger lifted, the bot stood aside.
struct AtShutExit {
  explicit AtShutExit(BotRun& run) {
    if (!run.harness.StepUntil([] { return Play() && Play()->AtExitGate(); }, 20000)) return;
    run.bot->SetEnabled(false);
    auto& input = engine::World::Current().Get<engine::InputSystem>();
    input.ClearQueue();
    input.ReleaseMouse();
    trigger = dynamic_cast<TeleportGateTrigger*>(Levels().ActiveLevel()->ExitGate());
    if (trigger) gate = trigger->GetComponent<TeleportGate>();
    hero = Service<PlayerController>::Get()->Character();
    if (!gate || !hero) return;
    // The way there is shorter than the doors' wait on some levels only: every level is
    // given it here.
    run.harness.StepUntil([&] { return !trigger->HoldingCharacterAtDoors() && gate->DoorsClear(); }, 600);
    trigger->CloseDoors();
  }
  // How far the hero stands past the doors, along the way in.
  float PastTheDoors() const {
    return engine::Dot(hero->transform().position() - trigger->transform().position(), trigger->transform().forward());
  }

  engine::Ref<TeleportGateTrigger> trigger;
  engine::Ref<TeleportGate> gate;
  engine::Ref<Character> hero;
};

// Running on at once, the hero reaches the exit within the doors' two seconds: it stands at
// the shut doors until they have swung aside, then walks in, and the next level begins.
TEST_F(QuestPlay, AHeroThatReachesTheExitBeforeItsDoorsOpenWaitsAtThemUntilTheyHaveSwungAside) {
  BotRun run(prefs);
  AtShutExit exit(run);
  ASSERT_TRUE(exit.gate && exit.gate->DoorsShown()) << run.harness.log().Dump();
  ASSERT_FALSE(exit.gate->DoorsClear());
  exit.trigger->OpenDoors(2.0f);
  RunningFinger finger;
  bool held = false, throughShutDoors = false;
  float nearestWhileShut = -1e9f;
  const float began = engine::Time::time();
  float clearAt = -1;
  ASSERT_TRUE(run.harness.StepUntil(
      [&] {
        finger.Follow(*exit.hero);
        held = held || exit.trigger->HoldingCharacterAtDoors();
        if (!exit.gate->DoorsClear()) {
          nearestWhileShut = std::max(nearestWhileShut, exit.PastTheDoors());
          throughShutDoors = throughShutDoors || exit.PastTheDoors() > 0;
        } else if (clearAt < 0) {
          clearAt = engine::Time::time();
        }
        return exit.PastTheDoors() > TeleportGateTrigger::cWalkInDistance * 0.5f;
      },
      2000))
      << run.harness.log().Dump();
  EXPECT_TRUE(held) << "the hero reached the doors only once they stood open";
  EXPECT_GT(nearestWhileShut, -1.5f) << "it stood at the doors";
  EXPECT_FALSE(throughShutDoors);
  EXPECT_GE(clearAt - began, 2.0f) << "the doors opened before their time";
  // On through the level's end screen as a player goes, into the next level.
  run.bot->SetEnabled(true);
  ASSERT_TRUE(run.harness.StepUntil(
      [] { return Progression()->CurrentLevelInQuest() == 2 && Play() && Play()->CurrentBattle(); }, 6000))
      << run.harness.log().Dump();
  EXPECT_FALSE(run.harness.log().Contains("[ERROR]")) << run.harness.log().Dump();
}

// Doors that do not open (a battle of the level is still to be won) turn the hero away where
// it stands; it never passes them, and the player has it back.
TEST_F(QuestPlay, AHeroAtExitDoorsThatStayShutIsTurnedAwayAndNeverPassesThem) {
  BotRun run(prefs);
  AtShutExit exit(run);
  ASSERT_TRUE(exit.gate && exit.gate->DoorsShown()) << run.harness.log().Dump();
  std::vector<LevelSection*> battles = Battles();
  ASSERT_FALSE(battles.empty());
  battles.back()->_battleComplete = false;
  RunningFinger finger;
  bool taken = false, throughShutDoors = false;
  ASSERT_TRUE(run.harness.StepUntil(
      [&] {
        if (!exit.hero || !exit.trigger) return true;
        // The board would mark its empty battle won again.
        battles.back()->_battleComplete = false;
        taken = taken || exit.hero->HasMovementOverride();
        if (!taken || exit.hero->HasMovementOverride()) finger.Follow(*exit.hero);
        throughShutDoors = throughShutDoors || exit.PastTheDoors() > 0;
        return taken && !exit.hero->HasMovementOverride();
      },
      2000))
      << run.harness.log().Dump();
  ASSERT_TRUE(exit.hero && exit.trigger) << "the level was left\n" << run.harness.log().Dump();
  EXPECT_FALSE(throughShutDoors);
  EXPECT_LT(exit.PastTheDoors(), -1.0f) << "walked back from the doors";
  EXPECT_FALSE(exit.gate->DoorsClear());
  EXPECT_EQ(Progression()->CurrentLevelInQuest(), 1);
  battles.back()->_battleComplete = true;
}

}  // namespace
}  // namespace ShellTest
