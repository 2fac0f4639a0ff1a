/*
 * Drives the battle HUD, the checkpoint popup, the boss panel and the screen opener by presses and
 * simulated time, then reads back what they show. The battle bar tests that need real ability
 * counts put a real character and bridge behind the bar; the others use the doubles of ScreenTest
 * or register a recording one. A test acts, steps the harness h by frames or seconds, and checks:
 * a check before a step covers what happens at once, a later one what a timer or animation brings.
 * Registered services and the engine's time scale outlive a test body, so they are put back before
 * the test ends.
 */
#include <memory>

#include "ScreenTestScene.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/GameFlow.h"
#include "combat/PlayerController.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "config/ProjectileConfig.h"
#include "config/QuestConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "loadout/CharacterAbilities.h"
#include "screens/BattleHudBridge.h"
#include "screens/ScreenOpener.h"
#include "screens/cards/AbilityAssignCard.h"
#include "screens/hud/BallWidgets.h"
#include "screens/hud/BattleBar.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/hud/SpeechBubbles.h"
#include "screens/level/ContinueFromCheckpointViewModel.h"
#include "screens/level/PauseViewModel.h"
#include "screens/level/QuestMechanicsUI.h"
#include "shell/GameController.h"

namespace quenzo_test {
namespace {

using engine::GameObject;

// The lookup goes to the shared catalogue, so a test that wants a different instance with the same
// id has to copy the result.
std::shared_ptr<AbilityConfig> Ability(const std::string& id) {
  return ConfigFinder::Instance()->AllAbilitiesConfig()->GetAbilityConfigFromID(id);
}

// The game's own character and bridge behind the bar, instead of the double.
class BridgedBarTest : public ScreenTest {
 protected:
  // Both pointers are filled by SetUp and refer to components on the one Player object; the
  // fixture never deletes them.
  Character* hero = nullptr;
  CharacterAbilities* abilities = nullptr;

  // The base SetUp comes first because the screens and the harness used below come from it. The
  // bridge is added once the hero has its abilities and its controller, and gets two frames before
  // the battle begins. The closing 0.6 s lets the bar come in before a test presses it.
  void SetUp() override {
    ScreenTest::SetUp();
    auto* player = GameObject::Create("Player");
    abilities = player->AddComponent<CharacterAbilities>();
    player->AddComponent<CharacterProjectiles>();
    hero = player->AddComponent<Character>();
    abilities->InitPart(*hero);
    GameObject::Create("PlayerController")->AddComponent<PlayerController>()->SetCharacter(hero);
    screens.canvas->AddComponent<BattleHudBridge>()->SetScreens(screens);
    h.Step(2);
    screens.hud->BattleBegin();
    h.StepSeconds(0.6f);
  }
  // The id must have a button on the bar, since the result is dereferenced unchecked. The shared
  // pointer from Ability lives until the whole expression ends, so the raw pointer is valid during
  // the lookup.
  AbilityButton& ButtonOf(const std::string& id) {
    return *screens.battleBar->GetBattleBar().GetAbilityButtonFromBattleBar(Ability(id).get());
  }
};

// Two uses are earned before a single frame passes, so the bar has to show the sum, x2, and not
// just that something was earned. The shield stays locked, which shows that earning unlocks by
// ability and not the whole bar.
TEST_F(BridgedBarTest, AnAbilityTheCharacterEarnsUnlocksItsButtonWithItsCount) {
  AbilityButton& bomb = ButtonOf(Character::cBombAbilityID);
  EXPECT_TRUE(bomb.ShowsLocked());
  hero->EarnBombAbility();
  hero->EarnBombAbility();
  h.Step();
  EXPECT_FALSE(bomb.ShowsLocked());
  EXPECT_EQ(bomb.OwnedCountText(), "x2");
  EXPECT_TRUE(ButtonOf("ability-shield").ShowsLocked());
}

TEST_F(BridgedBarTest, OwnedAbilitiesMatchByIdAndAPressSpendsOneUse) {
  // A copy of the configuration, as a save or a second catalogue load would give.
  auto copy = std::make_shared<AbilityConfig>(*Ability("ability-shield"));
  // The key is the address of the copy, which differs from the catalogue's, so only a match by id
  // can find this entry. The map holds a raw pointer, so copy has to stay alive while the entry is
  // read. Writing to the map directly goes round the earning methods, hence the explicit refresh
  // that follows.
  abilities->_ownedAbilities[copy.get()] = 1;
  screens.battleBar->GetBattleBar().RefreshAbilityButtons();
  screens.battleBar->GetBattleBar().MakeAbilityButtonsInteractive(true);
  AbilityButton& shield = ButtonOf("ability-shield");
  ASSERT_FALSE(shield.ShowsLocked());
  Click(shield.Button());
  EXPECT_EQ(abilities->_ownedAbilities[copy.get()], 0);
  EXPECT_TRUE(shield.CoolingDown());
  // The cooldown starts with the press and has to be over within 1.6 s. With no uses left the
  // count disappears, but the entry at zero keeps the button from locking again.
  h.StepSeconds(1.6f);
  EXPECT_FALSE(shield.CoolingDown());
  EXPECT_FALSE(shield.ShowsOwnedCount());
  EXPECT_FALSE(shield.ShowsLocked());  // still owned, at zero uses
}

// A game running, as far as the character asks.
struct RunningGame : GameFlow {
  // Always true, whatever state the rest of the test is in, so aiming and running are not held
  // back by the lack of a real game.
  bool IsGameInProgress() const override { return true; }
  // Requests to change speed are dropped, so the seconds stepped below keep their length.
  void SetTimeScale(float /*timeScale*/) override {}
};

// Follows one bomb through two aims: the press spends the only use and hides the bar, running mode
// ends that aim, and the second aim brings the bar back to its shown height.
TEST_F(BridgedBarTest, TheBombSendsTheBarAwayUntilTheNextAim) {
  auto* flow = GameObject::Create("Flow")->AddComponent<RunningGame>();
  Service<GameFlow>::Register(flow, true);
  hero->EnterAimingMode(engine::Vector3::forward);  // the battle's first aim
  h.StepSeconds(0.6f);
  hero->EarnBombAbility();
  screens.battleBar->GetBattleBar().MakeAbilityButtonsInteractive(true);
  h.Step();
  BattleBar& bar = screens.battleBar->GetBattleBar();
  Click(ButtonOf(Character::cBombAbilityID).Button());
  EXPECT_EQ(abilities->OwnedCountsById()[Character::cBombAbilityID], 0);
  h.StepSeconds(0.6f);
  EXPECT_FALSE(bar.gameObject().activeSelf()) << "the held bomb is aimed without the bar";

  hero->EnterRunningMode();  // the bomb's volley, then the next aim
  h.Step();
  hero->EnterAimingMode(engine::Vector3::forward);
  h.StepSeconds(0.6f);
  EXPECT_TRUE(bar.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(bar.Rect().anchoredPosition.y, BattleBar::cShownY);
  // The checks above are all EXPECT, which carries on after a failure, so this line is reached and
  // flow does not stay registered for the next test.
  Service<GameFlow>::Unregister(flow);
}

TEST_F(BridgedBarTest, TheChargeButtonSpendsTheCharactersChargeAtExactlyFull) {
  ChargeButton& charge = screens.battleBar->GetBattleBar().GetChargeButton();
  // Set to the threshold itself, neither below nor above it, so a button that asked for more than
  // the full amount would never become ready. The 60 frames that follow give the button time to
  // catch up with the new value.
  abilities->_chargeAmount =
      static_cast<float>(ConfigFinder::Instance()->AllAbilitiesConfig()->DamageNeededForFullCharge);
  h.Step(60);
  ASSERT_TRUE(charge.Ready());
  Click(charge.Button());
  EXPECT_FLOAT_EQ(abilities->_chargeAmount, 0);
  EXPECT_FALSE(charge.Ready());
}

// Both ways of setting the scale have to reach the badge: SetTimeScale brings it in and
// SetTimeScaleInstant sends it away. The badge object stays active during its exit, so its active
// state lags behind the scale.
TEST_F(BridgedBarTest, TheFastForwardBadgeFollowsTheGamesTimeScale) {
  auto* controller = GameObject::Create("GameController")->AddComponent<GameController>();
  GameObject& badge = screens.hud->FastForwardUI().gameObject();
  ASSERT_FALSE(badge.activeSelf());
  controller->SetTimeScale(3);
  EXPECT_TRUE(badge.activeSelf());
  h.StepSeconds(0.6f);
  EXPECT_NEAR(badge.transform().localScale().x, 1, 1e-3f) << "it pops in from 1.2";
  EXPECT_NEAR(badge.GetComponent<engine::CanvasGroup>()->alpha, 1, 1e-3f);

  controller->SetTimeScaleInstant(1);
  EXPECT_TRUE(badge.activeSelf()) << "it shrinks and fades before it goes";
  h.StepSeconds(0.6f);
  EXPECT_FALSE(badge.activeSelf());
  // The scale is already 1, so setting it again must not wake the hidden badge.
  controller->SetTimeScale(1);
  EXPECT_FALSE(badge.activeSelf());
}

// Adds nothing to ScreenTest; it gives these tests a name of their own and leaves the character
// and flow doubles in place.
class WidgetTest : public ScreenTest {};

TEST_F(WidgetTest, ABallWidgetOpensTheOwnedBallsScreenAndItsBackButtonBringsTheHudBack) {
  screens.hud->Show();
  h.Step(30);
  auto* managerObject = GameObject::Create("Balls", &screens.hud->transform());
  managerObject->AddComponent<engine::RectTransform>()->sizeDelta = {600, 140};
  auto* manager = managerObject->AddComponent<ProjectilesUIManager>();
  // Init below takes the address of this local, so it is declared in the test body, where it
  // outlives every use of the ball and its widget.
  SkillConfig skill;
  skill.Sprite = "icon-ball-fire";
  auto ball = std::make_shared<ProjectileConfig>();
  ball->Init(&skill);
  ProjectileUI* widget = manager->AddProjectileUI(ball);
  h.Step();
  EXPECT_TRUE(manager->LoadingDone());
  EXPECT_EQ(widget->IconName(), "icon-ball-fire");

  Click(widget->Button());
  h.StepSeconds(0.5f);
  EXPECT_FALSE(screens.hud->gameObject().activeSelf());
  ASSERT_TRUE(screens.ownedProjectiles->gameObject().activeSelf());
  Click(screens.ownedProjectiles->CloseButton());
  EXPECT_FALSE(screens.ownedProjectiles->gameObject().activeSelf());
  EXPECT_TRUE(screens.hud->gameObject().activeSelf());

  // The ball was handed straight to the manager, and a refresh does not keep it: one frame later
  // no widget is left.
  manager->OnRefreshProjectiles();
  h.Step();
  EXPECT_TRUE(manager->OwnedProjectileUI().empty());
}

TEST_F(WidgetTest, QuestMechanicIconsShowOnlyAsManyEnemiesAsTheRowHasSlotsAndNoBricks) {
  auto* row = GameObject::Create("Mechanics", &screens.canvas->transform())->AddComponent<QuestMechanicsUI>();
  QuestConfig quest;
  auto enemy = [](const std::string& icon) {
    auto e = std::make_shared<EnemyConfig>();
    e->IconSprite = icon;
    return e;
  };
  struct Case {
    int enemies;
    int shown;
  };
  // One row serves all three cases, so their order matters. The second asks for two enemies more
  // than there are slots and fills the row; the third then has none, which passes only if Init
  // hides the icons left from before.
  for (Case c : {Case{2, 2}, Case{QuestMechanicsUI::cEnemySlots + 2, QuestMechanicsUI::cEnemySlots}, Case{0, 0}}) {
    quest.EnemyConfigs.clear();
    for (int i = 0; i < c.enemies; ++i) quest.EnemyConfigs.push_back(enemy("icon-" + std::to_string(i)));
    row->Init(quest);
    int shown = 0;
    for (const auto& icon : row->QuestEnemyIcons()) shown += icon->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, c.shown) << c.enemies << " enemies";
    // Index 1 is read only when at least two icons are shown; its name proves that the icons
    // follow the order of the quest's list.
    if (c.shown > 1) {
      EXPECT_EQ(row->QuestEnemyIcons()[1]->IconName(), "icon-1");
    }
    for (const auto& icon : row->QuestBrickIcons()) EXPECT_FALSE(icon->gameObject().activeSelf());
  }
}

TEST_F(WidgetTest, SpeechBubblesLastTheirGameTimeAndLeaveWithTheObjectTheyFollow) {
  SpeachBubbleUIManager& bubbles = *screens.speechBubbles;
  auto* target = GameObject::Create("Talker");
  SpeachBubbleUI* bubble = bubbles.ShowSpeachBubble(&target->transform(), "Hello", 1.0f, 0);
  ASSERT_NE(bubble, nullptr);
  EXPECT_TRUE(bubble->gameObject().activeSelf());
  EXPECT_EQ(bubble->Text(), "Hello");

  engine::Time::SetTimeScale(2);  // a fast game: half a second of real time is a second of game time
  // At double speed 0.4 s is 0.8 s of game time, short of the bubble's 1.0 s. The next 0.2 s
  // brings it to 1.2 s, past the end.
  h.StepSeconds(0.4f);
  EXPECT_TRUE(bubble->gameObject().activeSelf()) << "gone before its time was up";
  h.StepSeconds(0.2f);
  // The scale is global to the engine, so it returns to 1 before the delayed bubble is timed.
  engine::Time::SetTimeScale(1);
  EXPECT_FALSE(bubble->InUse());
  EXPECT_FALSE(bubble->gameObject().activeSelf());

  // The last argument delays the bubble: after 0.2 s it is handed out but still hidden, and after
  // 0.6 s in total it has passed its 0.5 s wait.
  SpeachBubbleUI* delayed = bubbles.ShowSpeachBubble(&target->transform(), "Later", 5.0f, 0.5f);
  ASSERT_NE(delayed, nullptr);
  h.StepSeconds(0.2f);
  EXPECT_FALSE(delayed->gameObject().activeSelf());
  h.StepSeconds(0.4f);
  EXPECT_TRUE(delayed->Initiated());
  // Nearly all of the 5 s is still to run, so a bubble released within two frames was released
  // because its target went, not because its time ended.
  engine::Destroy(target);
  h.Step(2);
  EXPECT_FALSE(delayed->InUse());
}

// No frame passes between the calls and each bubble asks for 10 s, so none returns to the pool.
// The call after the last free bubble gets null, and the bubbles already showing are not taken
// over.
TEST_F(WidgetTest, AnEmptiedBubblePoolShowsNothing) {
  auto* target = GameObject::Create("Talker");
  for (int i = 0; i < SpeachBubbleUIManager::cPoolSize; ++i)
    ASSERT_NE(screens.speechBubbles->ShowSpeachBubble(&target->transform(), "Hi", 10, 0), nullptr);
  EXPECT_EQ(screens.speechBubbles->ShowSpeachBubble(&target->transform(), "Hi", 10, 0), nullptr);
  EXPECT_EQ(screens.speechBubbles->BubblesInUse(), SpeachBubbleUIManager::cPoolSize);
}

TEST_F(WidgetTest, AnAbilityCardShowsItsAbilityAndLandingOnItsButtonCountsOneMore) {
  BattleBar& bar = screens.battleBar->GetBattleBar();
  auto shield = Ability("ability-shield");
  // Set before BattleBegin so that the bar comes up with one shield, the x1 that the later x2 is
  // measured against.
  character.owned["ability-shield"] = 1;
  screens.hud->Show();
  screens.hud->BattleBegin();
  h.StepSeconds(0.6f);
  AbilityButton* button = bar.GetAbilityButtonFromBattleBar(shield.get());
  ASSERT_NE(button, nullptr);
  ASSERT_EQ(button->OwnedCountText(), "x1");

  auto* cardObject = GameObject::Create("Card", &screens.canvas->transform());
  cardObject->AddComponent<engine::RectTransform>()->sizeDelta = {180, 240};
  auto* card = cardObject->AddComponent<AbilityAssignCard>();
  card->Init(*shield, true);
  EXPECT_EQ(card->AbilityName(), shield->Name);
  EXPECT_EQ(card->SpriteName(), shield->Sprite);
  EXPECT_TRUE(card->NewFrameShowing());
  card->Init(*shield, false);
  EXPECT_FALSE(card->NewFrameShowing());

  int landed = 0;
  // The callback holds landed by reference, so the counter must outlive the journey. The landing
  // falls between the checks at 0.5 s and 1.0 s, and the callback runs once.
  card->TravelToDestination(
      *button, 0.75f, [&landed] { ++landed; }, 0.1f, 2);
  h.StepSeconds(0.5f);
  EXPECT_EQ(landed, 0);
  EXPECT_EQ(card->SortingOrder(), 97);
  h.StepSeconds(0.5f);
  EXPECT_EQ(landed, 1);
  // The test leaves character.owned at 1, so the extra one comes from the landing card and not
  // from a new reading of the character.
  EXPECT_EQ(button->OwnedCountText(), "x2");
  EXPECT_FALSE(cardObject->activeSelf());
}

// A quest's checkpoints and the two ways into it, recorded.
struct FakeCheckpoints : CheckpointFlow {
  // The default of 2 is what the tests expect in the "2/" text, in the lit checkpoints and in
  // "BeginAt 2"; change them together.
  int reached = 2;
  bool complete = false;
  // Kept in call order, so a test can tell clearing before beginning from the reverse.
  std::vector<std::string> calls;
  int CheckpointReached(const QuestConfig&) const override { return reached; }
  bool IsQuestComplete(const QuestConfig&) const override { return complete; }
  void ClearCheckpointProgressForQuest(const QuestConfig&) override { calls.push_back("Clear"); }
  void BeginQuest(const QuestConfig&) override { calls.push_back("Begin"); }
  void BeginQuestAtCheckpoint(const QuestConfig&, int checkpoint) override {
    calls.push_back("BeginAt " + std::to_string(checkpoint));
  }
};

class ContinueTest : public ScreenTest {
 protected:
  FakeCheckpoints checkpoints;
  std::shared_ptr<QuestConfig> quest;
  int closed = 0;

  void SetUp() override {
    ScreenTest::SetUp();
    Service<CheckpointFlow>::Register(&checkpoints);
    quest = ConfigFinder::Instance()->AllQuestsConfig()->QuestConfigs.front();
  }
  // The service was given the address of a fixture member, so it is unregistered here, before the
  // fixture and its checkpoints are destroyed.
  void TearDown() override {
    Service<CheckpointFlow>::Unregister(&checkpoints);
    ScreenTest::TearDown();
  }
  // Waits 0.3 s for the popup to become fully opaque. The same popup object comes back on each
  // call, so a reference from an earlier Open stays usable.
  ContinueFromCheckpointViewModel& Open() {
    auto& popup = *screens.continueFromCheckpoint;
    popup.Show(quest, [this] { ++closed; });
    h.StepSeconds(0.3f);
    return popup;
  }
};

TEST_F(ContinueTest, ThePopupNamesTheQuestAndTheCheckpointsReached) {
  auto& popup = Open();
  EXPECT_EQ(popup.QuestNumberText(), "Quest " + std::to_string(quest->QuestNumber()));
  EXPECT_EQ(popup.QuestNameText(), quest->QuestName);
  EXPECT_EQ(popup.CheckPointReachedText(), "Checkpoints Reached 2/" + std::to_string(quest->TotalCheckpointsInQuest()));
  EXPECT_TRUE(popup.ContinueButtonsShowing());
  EXPECT_FALSE(popup.QuestCompleteButtonsShowing());
  EXPECT_FLOAT_EQ(popup.Alpha(), 1);
  EXPECT_TRUE(popup.CheckpointsReached().IsLit(2));
  EXPECT_FALSE(popup.CheckpointsReached().IsLit(3));
}

TEST_F(ContinueTest, ACompletedQuestOffersOnlyTheWayBack) {
  // Set before Open because the popup chooses its text and buttons from it. The reached count is
  // still 2, so completion takes precedence over the count.
  checkpoints.complete = true;
  auto& popup = Open();
  EXPECT_EQ(popup.CheckPointReachedText(), "Quest Complete!");
  EXPECT_TRUE(popup.QuestCompleteButtonsShowing());
  EXPECT_FALSE(popup.ContinueButtonsShowing());
  Click(popup.CompleteReturnButton());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(checkpoints.calls.empty());
}

TEST_F(ContinueTest, ResumeBeginsAtTheReachedCheckpointAndRestartClearsItFirst) {
  auto& popup = Open();
  Click(popup.BeginAtCheckpointButton());
  // Read before any frame passes: the press itself turns the popup's input off, and the quest
  // begins within the following 0.6 s.
  EXPECT_FALSE(popup.Interactive());
  h.StepSeconds(0.6f);
  EXPECT_EQ(checkpoints.calls, std::vector<std::string>{"BeginAt 2"});
  EXPECT_FALSE(popup.gameObject().activeSelf());

  // Emptied so that the second half compares only the calls made by the restart.
  checkpoints.calls.clear();
  Open();
  Click(popup.ResetButton());
  h.StepSeconds(0.6f);
  EXPECT_EQ(checkpoints.calls, (std::vector<std::string>{"Clear", "Begin"}));
  // Neither way into the quest runs the opener's callback; that belongs to the ways back.
  EXPECT_EQ(closed, 0);
}

TEST_F(ContinueTest, BackClosesThePopupAndCallsTheOpenerBack) {
  auto& popup = Open();
  Click(popup.ReturnButton());
  h.StepSeconds(0.3f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_TRUE(checkpoints.calls.empty());
}

TEST_F(WidgetTest, TheBossCompletePanelRisesIntoPlaceAndItsCloseLeadsOnWithoutAnOverworld) {
  auto& panel = *screens.bossComplete;
  panel.transform().SetAsLastSibling();
  panel.Show();
  // Read before any frame, this is the start of the movement. ShowQuestInfo then carries the block
  // from y 90 to its initial position within 0.8 s.
  EXPECT_FLOAT_EQ(panel.QuestInfoPosition().y, 90);
  h.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(panel.Alpha(), 1);
  panel.ShowQuestInfo();
  h.StepSeconds(0.8f);
  EXPECT_FLOAT_EQ(panel.QuestInfoPosition().y, panel.InitialQuestInfoPosition().y);

  // This build has no rewards screen for its button to open, nor an overworld to close onto.
  EXPECT_FALSE(panel.LevelRewardsButton().gameObject().activeSelf());
  Click(panel.CloseButton());
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_EQ(flow.calls, std::vector<std::string>{"EnterHub"});
  Click(panel.CloseButton());
  EXPECT_EQ(flow.calls, std::vector<std::string>{"EnterHub"}) << "a closed panel leads on once";
}

TEST_F(WidgetTest, TheScreenOpenerOpensAScreenByNameAndRefusesAnUnknownName) {
  screens.hud->Show();
  h.Step(30);
  // The result only says that the name was found; the change of screen is checked a frame later.
  EXPECT_TRUE(ScreenOpener::Open("pause"));
  h.Step();
  EXPECT_TRUE(screens.pause->gameObject().activeSelf());
  EXPECT_FALSE(screens.hud->gameObject().activeSelf());

  // Created before the refused call so that it is in place when the error is written.
  engine::LogCapture log;
  EXPECT_FALSE(ScreenOpener::Open("treasure-vault"));
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "[ScreenOpener] No screen named 'treasure-vault'")) << log.Dump();
}

}  // namespace
}  // namespace quenzo_test
