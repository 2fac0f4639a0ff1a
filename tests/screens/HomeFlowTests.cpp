/*
 * Walks the player's way through the home: the fresh start, quest information, settings, account
 * deletion, the overworld page and the header, with the whole game booted. The HomeFlow fixture
 * starts a test on an empty preferences file, and Boot builds a GameWithHome on it; booting twice
 * in one test acts as a restart, because the file stays. Tests wait for the home before they look
 * up screens, then act through view models, button callbacks or taps sent through the input.
 * Services, preferences, scene options, the language and the account-deletion remote are shared by
 * the process, so the order in which a game is torn down and the next one built matters.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/BattleHudBridge.h"
#include "screens/Screens.h"
#include "screens/level/ContinueFromCheckpointViewModel.h"
#include "screens/level/PauseViewModel.h"
#include "screens/menu/CheckpointsReachedUI.h"
#include "screens/menu/DeleteAccountViewModel.h"
#include "screens/menu/GraphicsPopupViewModel.h"
#include "screens/menu/LanguagePopupViewModel.h"
#include "screens/menu/LevelSelectViewModel.h"
#include "screens/menu/LevelTrail.h"
#include "screens/menu/LevelTrails.h"
#include "screens/menu/MainMenuViewModel.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/OverworldViewModel.h"
#include "screens/menu/QuestInfoViewModel.h"
#include "screens/menu/QuestSelectViewModel.h"
#include "screens/menu/SettingsToggleButton.h"
#include "screens/menu/SettingsViewModel.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/OverworldLoader.h"
#include "shell/presentation/GraphicsController.h"
#include "shell/presentation/SoundController.h"
#include "shell/presentation/VibrationController.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/Localization.h"
#include "shell/ui/ViewStack.h"

namespace Quenzo {
namespace {

// The game booted as the executable boots it: the battle screens and the home's screens
// over the main scene, on a preferences file that outlives one boot.
class GameWithHome {
 public:
  // Memory is emptied before the file is opened, so what this boot knows comes from the file. The
  // options have to be in place before the load that leads to the main scene.
  explicit GameWithHome(const std::filesystem::path& prefs) {
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(prefs);
    engine::Application::SetPlaying(true);
    RegisterGameScenes();
    MainSceneOptions options;
    // With the menu screens attached, a fresh start waits at the home with no active level, so a
    // test has to enter a quest itself.
    options.onBuilt = [](engine::Scene&) {
      AttachBattleScreens();
      AttachMenuScreens();
    };
    SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("PreLoadingScreen");
  }
  // The destructor saves and resets process-wide state; a copy would do so a second time, possibly
  // under a game still running.
  GameWithHome(const GameWithHome&) = delete;
  GameWithHome& operator=(const GameWithHome&) = delete;
  // Saving comes first, while the file is still the open store; after the reset there would be
  // nothing left to write. The harness is a member and is destroyed after this body, so the game's
  // objects still exist during the save.
  ~GameWithHome() {
    engine::PlayerPrefs::Save();
    SetMainSceneOptions(MainSceneOptions{});
    engine::PlayerPrefs::ResetInMemory();
  }
  bool StepUntilHome() {
    return harness.StepUntil(
        [] {
          // Early in the boot the service may not be registered yet; null counts as "not yet"
          // rather than as a failure.
          auto* home = Service<HomeScreen>::Get();
          return home && home->HomeShown();
        },
        3000);
  }
  bool StepUntilInLevel() {
    return harness.StepUntil(
        [] {
          // An active level alone doesn't end the wait: loading must be over too, so that tests
          // don't act on a half-built level.
          auto* levels = Service<LevelController>::Get();
          return levels && levels->ActiveLevel() && !levels->IsLoading();
        },
        6000);
  }
  // A player's tap at the named object's centre, through the input; false when it is not shown.
  bool Tap(const std::string& name) {
    // A missing object, one inactive in its hierarchy and one without a rectangle all end the same
    // way: false, with no input sent.
    auto* go = engine::GameObject::Find(name);
    auto* rect = go && go->activeInHierarchy() ? go->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    // The tap goes to a point on the screen, not to the object, so whatever lies on top there
    // receives it. Returning true therefore means the tap was sent, not that this object took it;
    // Reachable answers that.
    harness.world().Get<engine::InputSystem>().Tap(rect->screenRect().center());
    harness.Step(5);
    return true;
  }
  // Whether a tap at the named object's centre lands on it (nothing lies over it).
  static bool Reachable(const std::string& name) {
    auto* go = engine::GameObject::Find(name);
    auto* rect = go && go->activeInHierarchy() ? go->GetComponent<engine::RectTransform>() : nullptr;
    auto* ui = engine::World::Current().Find<engine::UiSystem>();
    if (!rect || !ui) return false;
    // The raycast may hit a child of the object, so the loop climbs the parents until it meets the
    // object itself. If the hit is a part inside the button, the next parent up is the button and
    // the answer is true; if it belongs to a page lying over the button, the climb ends at the
    // root and the answer is false.
    for (engine::GameObject* hit = ui->Raycast(rect->screenRect().center()); hit;
         hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
      if (hit == go) return true;
    return false;
  }
  engine::Harness harness;
};

// Holds one preferences path per test and at most one running game on it.
class HomeFlow : public ::testing::Test {
 protected:
  // A file left behind by an interrupted run is removed, and the remote is cleared so that no
  // earlier test's fake server answers.
  void SetUp() override {
    _prefs = std::filesystem::temp_directory_path() / ("quenzo-home-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(_prefs);
    DeleteAccountViewModel::SetRemote(nullptr);
  }
  void TearDown() override {
    // The game goes before its file: its destructor saves, which after the removal would leave a
    // file behind again.
    _game.reset();
    DeleteAccountViewModel::SetRemote(nullptr);
    std::filesystem::remove(_prefs);
    // The next test starts from the shipped language.
    Localization::Instance().Load();
  }
  // The old game is destroyed before the new one is made. With the assignment alone, the new game
  // would be constructed first, and the old destructor would then clear the scene options and
  // preferences the new one had just set. A reference from an earlier Boot is dead after this
  // call.
  GameWithHome& Boot() {
    _game.reset();
    _game = std::make_unique<GameWithHome>(_prefs);
    return *_game;
  }
  // This is the quit half alone: the destructor saves, and no game runs until Boot is called.
  // References and screen pointers taken from the old game must not be used afterwards.
  void Restart() { _game.reset(); }
  std::filesystem::path _prefs;
  std::unique_ptr<GameWithHome> _game;
};

TEST_F(HomeFlow, AFreshStartWaitsAtHomeOnTheQuestSelectWithQuestOneNext) {
  auto& game = Boot();
  ASSERT_TRUE(game.StepUntilHome());
  auto* home = Service<MainTabMenuView>::Get();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->ActiveTab(), MainTabMenuType::Play);
  // The classic meta's bar: the play and settings pages; the store shown as coming soon.
  EXPECT_NE(home->FindVisibleTabButton(MainTabMenuType::Play), nullptr);
  EXPECT_NE(home->FindVisibleTabButton(MainTabMenuType::Settings), nullptr);
  EXPECT_EQ(home->FindVisibleTabButton(MainTabMenuType::Armory), nullptr);
  auto* quests = FindScreen<QuestSelectViewModel>();
  ASSERT_NE(quests, nullptr);
  EXPECT_TRUE(quests->gameObject().activeSelf());
  ASSERT_EQ(quests->Rows().size(), 3u);  // coming soon, quest 2, quest 1
  // The rows run from the newest down, so quest 1 is the last of the three, at index 2, and the
  // locked quest 2 sits above it at index 1.
  EXPECT_TRUE(quests->Rows()[2].IsNextQuest);
  EXPECT_TRUE(quests->Rows()[1].Locked);
  // Nothing was begun: no level, no quest in the save.
  EXPECT_EQ(Service<LevelController>::Get()->ActiveLevel(), nullptr);
  EXPECT_FALSE(CurrentQuestProgression()->IsInQuest());
}

TEST_F(HomeFlow, TheQuestRowOpensItsInformationAndPlayEntersTheQuest) {
  auto& game = Boot();
  ASSERT_TRUE(game.StepUntilHome());
  auto* row = engine::GameObject::Find("QuestRow-1");
  ASSERT_NE(row, nullptr);
  // Invoking the callback skips the input and the raycast, so this covers what the row does, not
  // whether a finger can reach it; the header test at the end covers reaching by tap.
  row->GetComponent<engine::Button>()->onClick.Invoke();
  auto* info = FindScreen<QuestInfoViewModel>();
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->gameObject().activeSelf());
  EXPECT_EQ(info->QuestNumberText(), "Quest 1");
  EXPECT_EQ(info->DifficultyText(), "Difficulty: Easy");
  EXPECT_NE(info->InfoText().find("ogre king"), std::string::npos) << info->InfoText();
  // Quest 1 has five levels, the last labelled as the boss. None has been completed, so the stars
  // below read 0 for each and the rewards carry no ticks.
  EXPECT_EQ(info->LevelIconLabels(), (std::vector<std::string>{"1", "2", "3", "4", "BOSS"}));
  EXPECT_EQ(info->LevelIconStars(), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_FALSE(info->RewardTicksShown());
  // A locked row answers nothing.
  engine::GameObject::Find("QuestRow-2")->GetComponent<engine::Button>()->onClick.Invoke();
  // The screen keeps showing quest 1, so the press on the locked row changed nothing.
  EXPECT_EQ(info->Quest()->QuestNumber(), 1);

  info->OnBeginQuestPressed();
  ASSERT_TRUE(game.StepUntilInLevel());
  EXPECT_FALSE(Service<HomeScreen>::Get()->HomeShown());
  EXPECT_EQ(CurrentQuestProgression()->GetCurrentQuestConfig()->QuestNumber(), 1);
}

// A completed quest's information shows each level's best stars under its icon.
TEST_F(HomeFlow, ACompletedQuestsInformationShowsTheStarsEachLevelEarned) {
  auto& game = Boot();
  ASSERT_TRUE(game.StepUntilHome());
  // The completed quest is written straight into the history in memory, which saves playing five
  // levels to get there. It has to be in place before Show is called on the screen.
  auto done = std::make_shared<ClientServerShared::CompletedQuestData>();
  done->QuestID = "quest-1";
  (*done->LevelStars)["quest-1-2"] = 2;
  (*done->LevelStars)["quest-1-5"] = 3;
  Service<ProgressionService>::Get()->PlayerData()->PlayerQuestHistoryData()->QuestHistory["quest-1"] = done;
  auto* quest = ConfigFinder::Instance()->AllQuestsConfig()->GetQuestConfigFromID("quest-1");
  ASSERT_NE(quest, nullptr);
  auto* info = EnsureScreenOnTop<QuestInfoViewModel>("QuestInfoViewModel");
  ASSERT_NE(info, nullptr);
  info->Show(quest, nullptr);
  game.harness.Step(5);
  // The level number in the key picks the icon, counted from 1: "quest-1-2" fills index 1 with 2
  // stars and "quest-1-5" fills index 4 with 3. Levels without an entry read 0.
  EXPECT_EQ(info->LevelIconStars(), (std::vector<int>{0, 2, 0, 0, 3}));
}

TEST_F(HomeFlow, AbandoningFromThePauseScreenReturnsHome) {
  auto& game = Boot();
  ASSERT_TRUE(game.StepUntilHome());
  ASSERT_TRUE(PlayNextQuestFromHome());
  ASSERT_TRUE(game.StepUntilInLevel());
  auto* pause = FindScreen<PauseViewModel>();
  ASSERT_NE(pause, nullptr);
  pause->Show();
  // Confirms directly, without asking the question first; what matters here is where the player
  // ends up.
  pause->OnConfirmAbandonQuest();
  // The home is hidden while a level is played, so this wait ends when the home has been shown
  // again.
  ASSERT_TRUE(game.StepUntilHome());
  EXPECT_EQ(Service<LevelController>::Get()->ActiveLevel(), nullptr);
  EXPECT_EQ(Service<MainTabMenuView>::Get()->ActiveTab(), MainTabMenuType::Play);
}

TEST_F(HomeFlow, SettingsSurviveARestart) {
  {
    auto& game = Boot();
    ASSERT_TRUE(game.StepUntilHome());
    ASSERT_TRUE(ScreenOpener::Open("settings"));
    auto* settings = FindScreen<SettingsViewModel>();
    ASSERT_TRUE(settings && settings->gameObject().activeSelf());
    // As a tab page the settings need no back button.
    EXPECT_FALSE(settings->BackButtonShown());
    ASSERT_TRUE(settings->SoundButton().Toggled());
    // The button and the controller count in opposite senses: Toggled means the sound is on, while
    // SoundMuted, checked after the restart, means it is off. One press here must therefore read
    // as not toggled and muted there.
    settings->SoundButton().OnPressed();
    settings->MusicButton().OnPressed();
    settings->OnChangeGraphicsButton();
    auto* graphics = FindScreen<GraphicsPopupViewModel>();
    ASSERT_NE(graphics, nullptr);
    graphics->OnPressed(static_cast<int>(GraphicsController::GraphicsQuality::Low));
    EXPECT_EQ(graphics->HighlightedLevel(), 0);
    // The settings screen must follow a choice made in the popup without being reopened; the same
    // holds for the language text further down.
    EXPECT_EQ(settings->CurrentGraphicsText(), "Low");
    settings->OnChangeLanguageButton();
    auto* languages = FindScreen<LanguagePopupViewModel>();
    ASSERT_NE(languages, nullptr);
    ASSERT_EQ(languages->Buttons().size(), 2u);
    // Presses go by position in the list: index 0 is English and index 1 is Deutsch.
    languages->OnPressed(1);
    EXPECT_EQ(settings->LanguageText(), "Deutsch");
    // Every language button now reads in the language chosen; exactly one is marked.
    EXPECT_EQ(languages->Buttons()[0].buttonText->text, "Englisch");
    EXPECT_FALSE(languages->Buttons()[0].activeButton);
    EXPECT_TRUE(languages->Buttons()[1].activeButton);
    // Quitting here saves the choices. It also ends the life of the game and the screens fetched
    // above, so none of them is used after this.
    Restart();
    // What is kept on disk is what counts: nothing of the first boot's memory is left.
    engine::PlayerPrefs::ResetInMemory();
    // Localization is a singleton that outlives the game. Loading it on empty preferences must
    // bring "en" back; otherwise the "de" expected after the second boot could be a leftover in
    // memory rather than a value from the file.
    Localization::Instance().Load();
    ASSERT_EQ(Localization::Instance().CurrentLanguageCode(), "en");
  }
  auto& game = Boot();
  ASSERT_TRUE(game.StepUntilHome());
  EXPECT_EQ(Localization::Instance().CurrentLanguageCode(), "de");
  // The controllers are checked before the screen, so a failure tells whether the value was not
  // restored or was merely shown wrongly.
  EXPECT_TRUE(Service<SoundController>::Get()->SoundMuted());
  EXPECT_TRUE(Service<SoundController>::Get()->MusicMuted());
  EXPECT_EQ(Service<GraphicsController>::Get()->GraphicsQualityLevel(), GraphicsController::GraphicsQuality::Low);
  ASSERT_TRUE(ScreenOpener::Open("settings"));
  auto* settings = FindScreen<SettingsViewModel>();
  EXPECT_FALSE(settings->SoundButton().Toggled());
  EXPECT_FALSE(settings->MusicButton().Toggled());
  EXPECT_EQ(settings->LanguageText(), "Deutsch");
  EXPECT_EQ(settings->CurrentGraphicsText(), "Low");
}

TEST_F(HomeFlow, VibrationSurvivesARestart) {
  bool before = false;
  {
    auto& game = Boot();
    ASSERT_TRUE(game.StepUntilHome());
    ASSERT_TRUE(ScreenOpener::Open("settings"));
    auto* settings = FindScreen<SettingsViewModel>();
    // The starting state is read instead of assumed, so the test holds whichever way vibration is
    // set by default. Here Toggled and Vibration have the same sense, unlike the sound button.
    before = settings->VibrationButton().Toggled();
    settings->VibrationButton().OnPressed();
    EXPECT_EQ(Service<VibrationController>::Get()->Vibration(), !before);
  }
  Restart();
  auto& game = Boot();
  ASSERT_TRUE(game.StepUntilHome());
  EXPECT_EQ(Service<VibrationController>::Get()->Vibration(), !before);
}

TEST_F(HomeFlow, AccountDeletionWipesTheSaveOnlyAfterTheServerConfirms) {
  auto& game = Boot();
  ASSERT_TRUE(game.StepUntilHome());
  // A key of the test's own lies in the same preferences as the save: while it is there nothing
  // was wiped, and once it is gone the wipe has happened.
  engine::PlayerPrefs::SetString("keep-me", "yes");
  // Offline the option says it needs a connection and opens nothing.
  engine::LogCapture log;
  ASSERT_TRUE(ScreenOpener::Open("settings"));
  FindScreen<SettingsViewModel>()->OnDeleteAccount();
  EXPECT_TRUE(log.Contains("Deleting your account needs a connection"));
  // Passes when the popup was never created as well as when it exists but is inactive.
  EXPECT_FALSE(FindScreen<DeleteAccountViewModel>() && FindScreen<DeleteAccountViewModel>()->gameObject().activeSelf());

  // Opened by its screen name, which goes around the settings button that has just refused for
  // want of a connection.
  ASSERT_TRUE(ScreenOpener::Open("settings-delete"));
  auto* popup = FindScreen<DeleteAccountViewModel>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->ConfirmPressable());
  EXPECT_EQ(popup->CountdownText(), "(5) Delete");
  game.harness.Step(60);
  // The lock is pinned from both sides: after 60 steps the button must still be locked, and after
  // 60 + 250 = 310 it must be free.
  EXPECT_FALSE(popup->ConfirmPressable());
  game.harness.Step(250);
  ASSERT_TRUE(popup->ConfirmPressable());

  // A server that fails: the save is kept and the player told.
  DeleteAccountViewModel::SetRemote(
      [](const std::string&, std::function<void()>, std::function<void(const std::string&)> failed) {
        // The fake server answers within the call itself, so the outcome can be checked on the
        // next line without stepping the game.
        failed("no route to the server");
      });
  popup->OnDeleteAccount();
  EXPECT_EQ(engine::PlayerPrefs::GetString("keep-me"), "yes");
  EXPECT_TRUE(log.Contains("nothing was removed"));
  // A failure has to end the waiting state, since the same popup is asked to delete twice more
  // below.
  EXPECT_FALSE(popup->Waiting());

  // The default call of this build: offline, it fails and keeps everything.
  DeleteAccountViewModel::SetRemote(nullptr);
  popup->OnDeleteAccount();
  EXPECT_EQ(engine::PlayerPrefs::GetString("keep-me"), "yes");

  DeleteAccountViewModel::SetRemote(
      [](const std::string& id, std::function<void()> deleted, std::function<void(const std::string&)>) {
        // The request must carry a player id; the check runs inside the fake when the popup calls
        // it.
        EXPECT_FALSE(id.empty());
        // Reporting success is what sets off the wipe: the two failed attempts before left the key
        // in place.
        deleted();
      });
  popup->OnDeleteAccount();
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("keep-me"));
}

// The buttons a player can press on the screens showing now.
std::vector<engine::Button*> Pressable() {
  std::vector<engine::Button*> out;
  // Buttons outside the main view stack are not counted. Without a stack the list is empty, which
  // the walk through the screens treats as a dead end.
  if (ViewStack* stack = MainViewStack())
    for (auto* button : stack->GetComponentsInChildren<engine::Button>())
      if (button->gameObject().activeInHierarchy() && button->IsInteractable()) out.push_back(button);
  return out;
}

TEST_F(HomeFlow, TheOverworldPageNamesTheViewedQuestAndItsPlayBeginsIt) {
  auto& game = Boot();
  ASSERT_TRUE(game.StepUntilHome());
  ASSERT_TRUE(ScreenOpener::Open("overworld"));
  game.harness.Step(30);
  auto* page = FindScreen<OverworldViewModel>();
  ASSERT_TRUE(page && page->gameObject().activeInHierarchy());
  const QuestConfig* quest = CurrentQuestProgression()->ViewedQuestConfig();
  ASSERT_NE(quest, nullptr);
  // Compared by address: the page must hold the very config object the progression views, not an
  // equal one.
  EXPECT_EQ(page->Quest(), quest);
  EXPECT_EQ(page->QuestNumberText(), "Quest 1");
  EXPECT_EQ(page->QuestTitleText(), quest->QuestName);
  EXPECT_TRUE(page->NormalPanelShown());
  EXPECT_FALSE(page->CheckpointPanelShown());
  EXPECT_FALSE(page->MessagesButtonShown());
  EXPECT_EQ(page->LevelIconCount(), quest->TotalLevelsInQuest());
  // The page has room for four enemy icons: a quest with six enemy configs shows 4 and one with
  // three shows 3.
  EXPECT_EQ(page->EnemyIconsShown(), std::min<int>(static_cast<int>(quest->EnemyConfigs.size()), 4));
  EXPECT_GT(page->EnemyIconsShown(), 0);
  // From the home every trail starts empty, one a level, the last one's strip hidden.
  const LevelTrails& trails = page->Trails();
  EXPECT_EQ(trails.ShownCount(), quest->TotalLevelsInQuest());
  for (int i = 0; i < quest->TotalLevelsInQuest(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(trails.Trail(i), nullptr);
    EXPECT_EQ(trails.Trail(i)->Clip(), "ResetLevelTrailAnimation");
    EXPECT_EQ(trails.Trail(i)->Filled(), 0.0f);
    // A trail leads on to the next level, so the last one has nowhere to go. With five levels,
    // trails 0 to 3 are active and trail 4 is not.
    EXPECT_EQ(trails.Trail(i)->gameObject().activeSelf(), i + 1 < quest->TotalLevelsInQuest());
  }
  auto* loader = Service<OverworldLoader>::Get();
  ASSERT_NE(loader, nullptr);
  // The overworld takes the home's place: while it is up, HomeShown is false although no level has
  // been entered.
  EXPECT_TRUE(loader->Shown());
  EXPECT_FALSE(Service<HomeScreen>::Get()->HomeShown());
  // Both presses come with no step between them, so the first must block the second at once rather
  // than on a later frame.
  page->PlayButtonPressed();
  page->PlayButtonPressed();  // a second press begins nothing more
  ASSERT_TRUE(game.StepUntilInLevel());
  EXPECT_EQ(CurrentQuestProgression()->GetCurrentQuestConfig(), quest);
  EXPECT_EQ(CurrentQuestProgression()->GetCurrentQuestProgression()->CurrentLevel, 1);
  EXPECT_FALSE(loader->Shown());
  const auto& lines = game.harness.log().Lines();
  // Counting the log line catches a quest begun twice, which the state checked above would not
  // reveal because both starts would leave level 1.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const engine::LogLine& l) { return l.text == "[OverworldViewModel] Quest 1 begins"; }),
            1);
  game.harness.Step(60);
  EXPECT_FALSE(page->gameObject().activeSelf());
}

// The checkpoint switch reads false in this build; turned on for the page, it shows the
// checkpoint panel instead, and its Play offers to resume the quest at the checkpoint reached.
TEST_F(HomeFlow, WithTheCheckpointSwitchOnThePageShowsTheCheckpointsAndPlayOffersToResumeAtTheOneReached) {
  auto& game = Boot();
  ASSERT_TRUE(game.StepUntilHome());
  // The switch is static and outlives the test. Restoring it in a destructor also covers an ASSERT
  // that leaves the test early; nullopt removes the override instead of forcing a value.
  struct SwitchOn {
    SwitchOn() { OverworldViewModel::SetCheckpointSwitchForTest(true); }
    ~SwitchOn() { OverworldViewModel::SetCheckpointSwitchForTest(std::nullopt); }
  } on;
  const QuestConfig* quest = CurrentQuestProgression()->ViewedQuestConfig();
  ASSERT_NE(quest, nullptr);
  // A quest without checkpoints would make the 1 written below meaningless, so the test stops here
  // in that case.
  ASSERT_GE(quest->TotalCheckpointsInQuest(), 1);
  ClientServerShared::QuestCheckpointSnapshot reached;
  reached.CheckpointNumber = 1;
  // As a lit fireplace leaves the history: the snapshot and the furthest checkpoint.
  auto& history = *Service<ProgressionService>::Get()->PlayerData()->PlayerQuestHistoryData();
  // Filled in before the page opens, so that the page finds the checkpoint when it is shown.
  history.QuestCheckpointsReached[quest->ID] = reached;
  history.QuestFurthestCheckpointReached[quest->ID] = 1;

  ASSERT_TRUE(ScreenOpener::Open("overworld"));
  game.harness.Step(30);
  auto* page = FindScreen<OverworldViewModel>();
  ASSERT_TRUE(page && page->gameObject().activeInHierarchy());
  EXPECT_TRUE(page->CheckpointPanelShown());
  EXPECT_FALSE(page->NormalPanelShown());
  EXPECT_EQ(page->FurthestReachedText(), fmt::format("Furthest Reached: 1/{0}", quest->TotalCheckpointsInQuest()));
  EXPECT_EQ(page->CheckpointsReached().Count(), quest->TotalCheckpointsInQuest());
  // Checkpoints count from 1. With 1 as the furthest reached, the first is lit and the second is
  // not.
  EXPECT_TRUE(page->CheckpointsReached().IsLit(1));
  EXPECT_FALSE(page->CheckpointsReached().IsLit(2));

  // Play offers the checkpoint; resuming there enters the quest and puts the page away.
  page->PlayButtonPressed();
  game.harness.Step(10);
  auto* popup = FindScreen<ContinueFromCheckpointViewModel>();
  ASSERT_TRUE(popup && popup->gameObject().activeSelf()) << game.harness.log().Dump();
  EXPECT_TRUE(popup->ContinueButtonsShowing());
  auto* resume = engine::GameObject::Find("BeginAtCheckpoint");
  ASSERT_NE(resume, nullptr);
  resume->GetComponent<engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(game.StepUntilInLevel()) << game.harness.log().Dump();
  game.harness.Step(60);
  EXPECT_FALSE(page->gameObject().activeSelf());
  EXPECT_FALSE(Service<OverworldLoader>::Get()->Shown());
  EXPECT_FALSE(game.harness.log().Contains("Could not find checkpoint in quest")) << game.harness.log().Dump();
  EXPECT_EQ(CurrentQuestProgression()->GetCurrentQuestConfig(), quest);
  // The first fireplace stands in the second level: the quest resumes there.
  EXPECT_EQ(CurrentQuestProgression()->GetCurrentQuestProgression()->CurrentLevel, 2);
}

TEST_F(HomeFlow, EveryHomeScreenOpensFromTheHomeAndEveryPressLeavesAWayOn) {
  auto& game = Boot();
  ASSERT_TRUE(game.StepUntilHome());
  // Records each press that was really made, as "screen > button", for the check at the end.
  std::vector<std::string> walked;
  for (const std::string& screen : ScreenOpener::ScreenNames()) {
    if (!IsMenuScreen(screen)) continue;
    ASSERT_TRUE(ScreenOpener::Open(screen)) << screen;
    game.harness.Step(30);
    // Names are kept instead of pointers, because a press may change which buttons exist; each one
    // is looked up again after its screen has been reopened.
    std::vector<std::string> names;
    for (auto* button : Pressable()) names.push_back(button->gameObject().name());
    ASSERT_FALSE(names.empty()) << screen << " offers no way on";
    // The overworld stands in place of the home, with a way back to it.
    const bool overworld = screen == "overworld" || screen == "level-select";
    for (const std::string& name : names) {
      // Beginning a quest leaves the home; its own test follows it.
      if (name == "QuestInfoPlayButton" || name == "LevelSelectPlayButton" || name == "OverworldPlayButton") continue;
      // The previous press may have led elsewhere, so the screen is opened afresh and each button
      // is tried from the same start.
      ASSERT_TRUE(ScreenOpener::Open(screen)) << screen;
      game.harness.Step(5);
      auto* button = engine::GameObject::Find(name);
      // A button that is no longer there, or can't be pressed now, is passed over without failing;
      // the list of required trails below keeps this from hiding too much.
      if (!button || !button->GetComponent<engine::Button>()->IsInteractable()) continue;
      button->GetComponent<engine::Button>()->onClick.Invoke();
      game.harness.Step(60);
      EXPECT_FALSE(Pressable().empty()) << screen << " > " << name << " ends where nothing can be pressed";
      // The home must still be shown after a press, unless the walk is on an overworld screen.
      // "settings > SoundToggle" expects true, "overworld > OverworldQuestsButton" false, and
      // "overworld > OverworldCloseButton" true again because it leads back.
      EXPECT_EQ(Service<HomeScreen>::Get()->HomeShown(), !overworld || name == "OverworldCloseButton")
          << screen << " > " << name;
      walked.push_back(screen + " > " + name);
      // The level select's way back leads over the overworld page, whose own leads home.
      if (auto* page = FindScreen<LevelSelectViewModel>(); overworld && page && page->gameObject().activeSelf())
        page->OnClosePressed();
      if (auto* page = FindScreen<OverworldViewModel>(); overworld && page && page->gameObject().activeSelf())
        page->OnClosePressed();
    }
  }
  std::string all;
  for (const auto& trail : walked) all += trail + "\n";
  // These trails must have been walked. Without the list, the test would pass even if most buttons
  // had been skipped on the way.
  for (const char* must :
       {"settings > SoundToggle", "settings > GraphicsButton", "settings > LanguageButton",
        "settings-language > LanguageButton-de", "quest-info > QuestInfoReturnButton", "home > TabButton-Settings",
        "settings-graphics > GraphicsButton-Low", "overworld > OverworldCloseButton",
        "overworld > OverworldQuestsButton", "level-select > LevelSelectCloseButton"})
    EXPECT_NE(all.find(must), std::string::npos) << must << " was not walked:\n" << all;
}

}  // namespace
}  // namespace Quenzo

namespace Quenzo {
namespace {

TEST_F(HomeFlow, TheHeaderStaysOverEveryTabAndItsSettingsButtonOpensTheSettings) {
  auto& game = Boot();
  ASSERT_TRUE(game.StepUntilHome());
  game.harness.Step(30);
  auto* header = FindScreen<MainMenuViewModel>();
  ASSERT_NE(header, nullptr);
  // Being active is not enough: a page drawn over the header would leave the button active but
  // take its taps, so the raycast is asked.
  ASSERT_TRUE(GameWithHome::Reachable("HeaderSettingsButton"));
  auto* bar = Service<MainTabMenuView>::Get();
  ASSERT_NE(bar, nullptr);
  std::vector<MainTabMenuType> tapped;
  for (MainTabMenuType type : bar->VisibleButtons()) {
    // Tabs that can't be pressed are left out, and so is the settings tab, whose page is opened
    // through the header at the end.
    if (!bar->TabPressable(type) || type == MainTabMenuType::Settings) continue;
    ASSERT_TRUE(game.Tap("TabButton-" + EnumName(type))) << EnumName(type);
    game.harness.Step(20);
    // A tap that doesn't switch the page isn't counted as an opened tab, and the header isn't
    // checked for it; the minimum of two after the loop makes sure that enough tabs did open.
    if (bar->ActiveTab() != type) continue;
    tapped.push_back(type);
    EXPECT_TRUE(header->gameObject().activeInHierarchy()) << EnumName(type);
    EXPECT_TRUE(GameWithHome::Reachable("HeaderSettingsButton"))
        << "the header lies under the " << EnumName(type) << " tab's page";
  }
  // Play and at least one other page were opened by a tap.
  ASSERT_GE(tapped.size(), 2U);
  // Going back to Play puts the settings page out of sight, so that its appearance after the next
  // tap can be credited to the header's button.
  ASSERT_TRUE(game.Tap("TabButton-Play"));
  game.harness.Step(20);
  ASSERT_EQ(bar->ActiveTab(), MainTabMenuType::Play);
  auto* settings = FindScreen<SettingsViewModel>();
  ASSERT_NE(settings, nullptr);
  ASSERT_FALSE(settings->gameObject().activeInHierarchy());
  // Sent through the input like a finger's tap, so this fails if something covers the button,
  // which invoking its callback would not notice.
  ASSERT_TRUE(game.Tap("HeaderSettingsButton"));
  game.harness.Step(20);
  EXPECT_TRUE(settings->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace Quenzo
