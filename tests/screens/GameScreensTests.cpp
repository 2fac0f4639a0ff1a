/*
 * Runs the game from its loading scene inside a step harness, with the battle screens attached,
 * and checks what earning, spending, resetting, scoring and abandoning do to the save and the
 * screens. A test boots GameWithScreens on a preferences file of its own and steps until the
 * hero's abilities are read before it touches anything. It then acts through the registered
 * services and view models and reads the results back from them. Preferences and scene options are
 * shared by the whole process, so the tests end by putting the preferences back in memory and
 * removing the file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "analytics/AnalyticsEvent.h"
#include "analytics/AnalyticsService.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/PlayerController.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "foundation/Service.h"
#include "loadout/CharacterAbilities.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/BattleHudBridge.h"
#include "screens/ScreenLinks.h"
#include "screens/Screens.h"
#include "screens/level/ContinueFromCheckpointViewModel.h"
#include "screens/level/LevelCompleteViewModel.h"
#include "screens/level/PauseViewModel.h"
#include "shell/GameController.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/boot/LoadingController.h"

namespace Quenzo {
namespace {

// Null when there is no player character yet as well as when it lacks the part, so the boot wait
// can poll this from its first step.
CharacterAbilities* HeroAbilities() {
  Character* hero = PlayerCharacter();
  return hero ? hero->GetPart<CharacterAbilities>() : nullptr;
}

// -1 means there are no abilities to read, which keeps a missing hero from passing a check for 0
// bombs.
int BombsOwned() {
  auto* abilities = HeroAbilities();
  return abilities ? abilities->OwnedCountsById()["ability-bomb"] : -1;
}

// The game on a data file with its battle screens, booted until the battle bar has read the
// character's saved abilities.
class GameWithScreens {
 public:
  // The harness is a member, so it exists before this body runs. Memory is emptied before the file
  // is opened, so that values of an earlier test don't mix with it, and the options are set before
  // the load that leads to the main scene.
  explicit GameWithScreens(const std::filesystem::path& prefs) {
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(prefs);
    engine::Application::SetPlaying(true);
    RegisterGameScenes();
    MainSceneOptions options;
    options.onBuilt = [](engine::Scene&) { AttachBattleScreens(); };
    SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("PreLoadingScreen");
  }
  // The options are process-wide; left in place, the hook would also run for scenes that later
  // tests build. This body runs before the harness is destroyed.
  ~GameWithScreens() { SetMainSceneOptions(MainSceneOptions{}); }
  // Completed loading is not enough by itself: the hero's counts can be relied on once its
  // abilities are initialized too. Returns false when that hasn't happened within the limit.
  bool BootUntilAbilitiesRead() {
    return harness.StepUntil(
        [] {
          auto* loading = Service<LoadingController>::Get();
          auto* abilities = HeroAbilities();
          return loading && loading->LoadingCompleted() && abilities && abilities->_initialized;
        },
        3000);
  }
  engine::Harness harness;
};

TEST(AbilitySave, AbilitiesEarnedAndSpentInOneRunAreOwnedAfterAQuitAndAResume) {
  // The process id in the name keeps test processes running side by side from sharing one save.
  const auto prefs =
      std::filesystem::temp_directory_path() / ("quenzo-abilities-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(prefs);
  {
    // This scope ends the first game before the second one boots, so the counts seen later can
    // come from nowhere but the file.
    GameWithScreens run(prefs);
    ASSERT_TRUE(run.BootUntilAbilitiesRead()) << run.harness.log().Dump();
    ASSERT_EQ(BombsOwned(), 0);
    PlayerCharacter()->EarnBombAbility();
    PlayerCharacter()->EarnBombAbility();
    PlayerCharacter()->EarnBombAbility();
    auto bomb = ConfigFinder::Instance()->AllAbilitiesConfig()->GetAbilityConfigFromID("ability-bomb");
    ASSERT_TRUE(bomb);
    Service<HudCharacter>::Get()->UseStackableAbility(*bomb);
    // Three earned less one used leaves 2.
    ASSERT_EQ(BombsOwned(), 2);
    // Every grant and use is a checkpoint; the quit writes the last one.
    ASSERT_TRUE(Service<ProgressionService>::Get()->SaveToDisk());
  }
  GameWithScreens again(prefs);
  ASSERT_TRUE(again.BootUntilAbilitiesRead()) << again.harness.log().Dump();
  EXPECT_EQ(BombsOwned(), 2);
  auto* general = Service<LoadingController>::Get()->PlayerData()->PlayerGeneralData().get();
  // Asserted first because at() throws when the key is absent.
  ASSERT_EQ(general->OwnedAbilities.count("ability-bomb"), 1u);
  EXPECT_EQ(general->OwnedAbilities.at("ability-bomb"), 2);
  // Read once: a commit now writes the same counts back, not twice as many.
  Service<ProgressionService>::Get()->CacheSaveCheckpoint();
  EXPECT_EQ(general->OwnedAbilities.at("ability-bomb"), 2);
  engine::PlayerPrefs::ResetInMemory();
  std::filesystem::remove(prefs);
}

TEST(GameContinueScreen, ItsResetButtonBeginsTheQuestAnewThroughTheGameController) {
  const auto prefs =
      std::filesystem::temp_directory_path() / ("quenzo-continue-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(prefs);
  {
    GameWithScreens run(prefs);
    ASSERT_TRUE(run.BootUntilAbilitiesRead()) << run.harness.log().Dump();
    ASSERT_TRUE(Service<CheckpointFlow>::Exists());
    auto* progression = Service<ProgressionService>::Get()->QuestProgression();
    // Set by hand so that the 0 expected after the reset can't be a value that was there all
    // along.
    progression->GetCurrentQuestProgression()->BattlesCompleteInLevel = 2;
    // Seed and hash are copied out now, because the reset replaces the progress and the level they
    // are read from.
    const int oldSeed = progression->GetCurrentQuestProgression()->QuestGenerationData.Seed;
    const std::string oldLevel = Service<LevelController>::Get()->ActiveLevel()->PartsHash();
    auto quest = ConfigFinder::Instance()->AllQuestsConfig()->QuestConfigs.front();
    auto* popup = PushScreenToTop<ContinueFromCheckpointViewModel>();
    ASSERT_NE(popup, nullptr);
    popup->Show(quest, nullptr);
    EXPECT_EQ(Service<CheckpointFlow>::Get()->CheckpointReached(*quest), 0);
    popup->OnResetQuestPressed();
    // The old run's progress is replaced by a new one, and its first level is built again.
    ASSERT_TRUE(run.harness.StepUntil(
        [&] {
          auto* levels = Service<LevelController>::Get();
          // Fetched anew at each poll, since the reset puts another progress object in place. The
          // wait needs a different seed and also a finished level with different parts; a new seed
          // alone would end it before the level is built.
          auto* progress = progression->GetCurrentQuestProgression();
          return progress && progress->QuestGenerationData.Seed != oldSeed && !levels->IsLoading() &&
                 levels->ActiveLevel() && levels->ActiveLevel()->PartsHash() != oldLevel;
        },
        3000))
        << run.harness.log().Dump();
    // Levels count from 1 and battles within a level from 0, so a fresh quest reads 1 and 0.
    EXPECT_EQ(progression->GetCurrentQuestProgression()->CurrentLevel, 1);
    EXPECT_EQ(progression->GetCurrentQuestProgression()->BattlesCompleteInLevel, 0);
    EXPECT_TRUE(progression->IsInQuest());
  }
  engine::PlayerPrefs::ResetInMemory();
  std::filesystem::remove(prefs);
}

TEST(GameLevelEnd, TheLevelCompleteScreenCountsUpThePointsTheLevelsTurnsScored) {
  const auto prefs = std::filesystem::temp_directory_path() / ("quenzo-score-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(prefs);
  GameWithScreens run(prefs);
  ASSERT_TRUE(run.BootUntilAbilitiesRead()) << run.harness.log().Dump();
  ASSERT_NE(Service<LevelController>::Get()->ActiveLevel(), nullptr);
  // Two turns' points, as the game controller adds them at each turn's end.
  Service<BattleProgress>::Get()->AddPointsToCurrentQuestLevelPoints(1200);
  // 1200 + 345 = 1545, which the screen writes with a thousands separator.
  Service<BattleProgress>::Get()->AddPointsToCurrentQuestLevelPoints(345);
  ASSERT_TRUE(Service<FlowScreens>::Get()->ShowLevelCompleteScreen());
  auto* screen = FindScreen<LevelCompleteViewModel>();
  ASSERT_NE(screen, nullptr);
  // The total is read after the continue control shows; before that the count may still be
  // running.
  ASSERT_TRUE(run.harness.StepUntil([&] { return screen->ContinueShowing(); }, 1200));
  EXPECT_EQ(screen->TotalScoreText(), "1,545");
  engine::PlayerPrefs::ResetInMemory();
  std::filesystem::remove(prefs);
}

TEST(GameLevelEnd, AnAbandonConfirmedFromPauseGivesTheHeldBombBackAndLeavesTheQuest) {
  const auto prefs =
      std::filesystem::temp_directory_path() / ("quenzo-abandon-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(prefs);
  GameWithScreens run(prefs);
  ASSERT_TRUE(run.BootUntilAbilitiesRead()) << run.harness.log().Dump();
  PlayerCharacter()->EarnBombAbility();
  auto bomb = ConfigFinder::Instance()->AllAbilitiesConfig()->GetAbilityConfigFromID("ability-bomb");
  Service<HudCharacter>::Get()->UseStackableAbility(*bomb);
  // Using the bomb moves it from the count to the hand: owned goes from 1 to 0 while the hero
  // holds a projectile.
  ASSERT_NE(PlayerCharacter()->CharacterProjectiles()->HandHeldProjectile(), nullptr);
  ASSERT_EQ(BombsOwned(), 0);
  auto* quest = Service<ProgressionService>::Get()->QuestProgression();
  ASSERT_TRUE(quest->IsInQuest());

  auto* pause = FindScreen<PauseViewModel>();
  ASSERT_NE(pause, nullptr);
  pause->Show(false);
  // Abandoning takes two calls: this one brings up the question, and the confirmation below does
  // the work.
  pause->OnPressedAbandonQuest();
  ASSERT_TRUE(pause->ConfirmationShowing());
  pause->OnConfirmAbandonQuest();
  // No step lies between the confirmation and these checks, so the bomb's return, the empty hand,
  // the quest's end and the analytics event must all happen inside the call.
  EXPECT_EQ(BombsOwned(), 1);
  EXPECT_EQ(PlayerCharacter()->CharacterProjectiles()->HandHeldProjectile(), nullptr);
  EXPECT_FALSE(quest->IsInQuest());
  EXPECT_EQ(Service<AnalyticsService>::Get()->EventsNamed("Quest Abandoned").size(), 1u);
  // Putting the level away may take further steps, so the active level is looked at once loading
  // has ended.
  ASSERT_TRUE(run.harness.StepUntil([] { return !Service<LevelController>::Get()->IsLoading(); }, 300));
  EXPECT_EQ(Service<LevelController>::Get()->ActiveLevel(), nullptr) << "the level was put away";
  EXPECT_FALSE(pause->gameObject().activeSelf());
  engine::PlayerPrefs::ResetInMemory();
  std::filesystem::remove(prefs);
}

}  // namespace
}  // namespace Quenzo
