/*
 * Runs the battle HUD and the screens around it (health bar, battle bar, ball recall, pause) by
 * changing the state they read, stepping frames and checking what they show. Tests set values such
 * as the hits, balls, charge and owned abilities on character, or the level and time scale on
 * flow, and then read back the recorded recalls, uses, calls and events. Waits matter, because
 * alerts, slides and fades take time: a check made too early or too late sees a different stage of
 * the animation. Battle bar tests show the HUD first, then begin the battle, then wait before
 * pressing.
 */
#include "ScreenTestScene.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "engine/ui/Graphic.h"
#include "foundation/Service.h"
#include "level/objects/ActionVolume.h"
#include "screens/hud/AdvancedHealthBarUI.h"
#include "screens/hud/BallRecall.h"
#include "screens/hud/BattleBanners.h"
#include "screens/hud/BattleBar.h"
#include "screens/hud/ComboPointsUI.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/level/PauseViewModel.h"

namespace quenzo_test {
namespace {

using engine::Button;

class HudTest : public ScreenTest {
 protected:
  // Steps 30 frames after showing, so that checks start from a HUD that has already been updated.
  // Calling it again in the same test counts as a new show, which the round alert test uses to
  // clear what is on screen.
  void ShowHud() {
    screens.hud->Show();
    h.Step(30);
  }
};

TEST_F(HudTest, TheAccumulatedHitNumberStartsAgainWithEachVolley) {
  AdvancedHealthBarUI& bar = *screens.healthBar;
  bar.Init(nullptr, 100, {});
  ShowHud();
  // The first number is the health before the hit and the second the damage, so each call
  // continues from the last: 100 less 10 gives 90, and 90 less 15 gives 75. With true as the last
  // argument the damage adds up, 10 and then 25.
  bar.DamageDealt(100, 10, true);
  EXPECT_EQ(bar.HitPointText(), "10");
  bar.DamageDealt(90, 15, true);
  EXPECT_EQ(bar.HitPointText(), "25");
  // A new shot ends the running total: the next hit of 5 reads 5, not 30.
  screens.hud->ShotFired();
  bar.DamageDealt(75, 5, true);
  EXPECT_EQ(bar.HitPointText(), "5");

  // With false as the last argument each hit replaces the number, so after 10 and 15 the text is
  // 15, not 25.
  bar.DamageDealt(70, 10, false);
  bar.DamageDealt(60, 15, false);
  EXPECT_EQ(bar.HitPointText(), "15");
}

TEST_F(HudTest, AHitBeyondTheRemainingHealthDrainsToZeroAndHidesTheBar) {
  AdvancedHealthBarUI& bar = *screens.healthBar;
  bar.Init(nullptr, 100, {});
  // Only 5 health is left for a hit of 20, so plain subtraction would give -15. Both the text and
  // the slider have to stop at zero.
  bar.DamageDealt(5, 20, false);
  EXPECT_TRUE(bar.IsShowing());
  h.StepSeconds(1.0f);
  EXPECT_EQ(bar.HealthText(), "0/100");
  EXPECT_FLOAT_EQ(bar.SliderValue(), 0);
  // The secondary slider is checked later than the main one, 3.5 seconds after the hit in all, and
  // by then the empty bar has also hidden itself.
  h.StepSeconds(2.5f);
  EXPECT_FLOAT_EQ(bar.SecondarySliderValue(), 0);
  EXPECT_FALSE(bar.IsShowing());
}

TEST_F(HudTest, TheComboTextStepsUpOnlyPastTwoHundredAndFourHundredFifty) {
  SetNewMeta(true);
  ShowHud();
  screens.hud->ShotFired();
  // The cases sit on both sides of each limit: 200 and 450 keep the lower style, 201 and 451 take
  // the next one. A change from "greater than" to "at least" would fail at 200 and 450.
  struct Case {
    int hits;
    std::string text;
    float size;
  } cases[] = {
      {5, "x5", 60},
      {200, "x200", 60},
      {201, "<rainb>x201</rainb>", 75},
      {450, "<rainb>x450</rainb>", 75},
      {451, "<wiggle a=0.5><rainb>x451</rainb></wiggle>", 80},
  };
  for (const Case& c : cases) {
    character.hits = c.hits;
    h.Step();
    const engine::Text& text = screens.hud->GetComboPointsUI().ComboText();
    EXPECT_EQ(text.text, c.text) << c.hits;
    EXPECT_FLOAT_EQ(text.fontSize, c.size) << c.hits;
  }
}

TEST_F(HudTest, TheBallCounterHidesWithoutBallsAndPulsesOnlyWhenTheCountChanges) {
  ShowHud();
  EXPECT_FALSE(screens.hud->ProjectileCounterShowing());
  character.balls = 5;
  // Four frames catch the pulse while the container is still enlarged; half a second later it must
  // be back at exactly 1.
  h.Step(4);
  EXPECT_TRUE(screens.hud->ProjectileCounterShowing());
  EXPECT_EQ(screens.hud->ProjectileText(), "x5");
  EXPECT_GT(screens.hud->ProjectileContainer().localScale().x, 1.0f);
  h.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(screens.hud->ProjectileContainer().localScale().x, 1.0f);

  character.balls = 0;
  // The zero gets a frame of its own so that the HUD sees the count leave 5 and return. Without
  // this step nothing would have changed between the two fives, and the check would prove nothing.
  h.Step();
  character.balls = 5;  // back to the count last shown: no pulse
  h.Step(2);
  EXPECT_FLOAT_EQ(screens.hud->ProjectileContainer().localScale().x, 1.0f);
}

TEST_F(HudTest, TheRoundAlertNamesTheNextRoundAndCompleteIsNotShownInABossLevel) {
  ShowHud();
  // The argument is the turn that just ended, and the alert names the one after it: 1 gives "ROUND
  // 2".
  screens.hud->SectionTurnEnd(1);
  EXPECT_EQ(screens.hud->GetBattleAlert().AlertText(), "ROUND 2");
  flow.level = 2;
  screens.hud->BattleComplete();
  EXPECT_EQ(screens.hud->GetBattleAlertLarge().AlertText(), "COMPLETE!");
  EXPECT_FALSE(screens.hud->GetBattleAlert().gameObject().activeSelf()) << "the round's alert under the completion's";
  h.StepSeconds(BattleAlert::cHoldTime + 1);
  EXPECT_FALSE(screens.hud->GetBattleAlertLarge().gameObject().activeSelf()) << "its time is up";

  ShowHud();  // a new show clears alerts and banners
  EXPECT_FALSE(screens.hud->GetBattleAlertLarge().gameObject().activeSelf());
  flow.level = flow.levels;  // the boss level
  screens.hud->BattleComplete();
  EXPECT_FALSE(screens.hud->GetBattleAlertLarge().gameObject().activeSelf());
}

TEST_F(HudTest, RecallingBringsTheBallsBackOnceAndHidesTheView) {
  SetNewMeta(true);
  ShowHud();
  screens.hud->ShotFired();
  h.StepSeconds(0.4f);
  ReturnBallsViewModel& recall = *screens.recall;
  ASSERT_TRUE(recall.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(recall.Rect().anchoredPosition.y, ReturnBallsViewModel::cShownY);

  Click(*recall.ReturnBallsButton());
  Click(*recall.ReturnBallsButton());  // during the slide out: nothing
  EXPECT_EQ(character.recalls, 1);
  EXPECT_EQ(Events("Recall Balls Pressed"), 1);
  h.StepSeconds(0.6f);
  EXPECT_FALSE(recall.gameObject().activeSelf());

  screens.hud->ShotFired();  // the next volley: the button works again
  h.StepSeconds(0.4f);
  Click(*recall.ReturnBallsButton());
  EXPECT_EQ(character.recalls, 2);
}

TEST_F(HudTest, TheBattleBarRecallButtonReturnsTheBallsAndGoesBackToAiming) {
  ShowHud();
  screens.hud->BattleBegin();
  h.StepSeconds(0.6f);
  BattleBar& bar = screens.battleBar->GetBattleBar();
  ASSERT_TRUE(bar.gameObject().activeSelf());
  screens.hud->ShotFired();
  h.StepSeconds(0.4f);
  ASSERT_TRUE(bar.PostShotShowing());
  Click(bar.ReturnBallsButton());
  EXPECT_EQ(character.recalls, 1);
  // The button is already off before the panels change over, so a second press cannot recall again
  // while the bar returns to its aiming side.
  EXPECT_FALSE(bar.ReturnBallsButton().interactable);
  h.StepSeconds(0.4f);
  EXPECT_TRUE(bar.PreShotShowing());
  EXPECT_FALSE(bar.PostShotShowing());
}

TEST_F(HudTest, PauseStopsTimeAndContinueRestoresTheFastVolleyScale) {
  ShowHud();
  // A scale other than 1 shows that pausing remembers the running speed: Continue has to bring
  // back 3, not the normal speed.
  flow.timeScale = 3;
  Click(screens.hud->PauseButton());
  PauseViewModel& pause = *screens.pause;
  ASSERT_TRUE(pause.gameObject().activeSelf());
  EXPECT_FALSE(screens.hud->gameObject().activeSelf());
  EXPECT_TRUE(flow.paused);
  EXPECT_FLOAT_EQ(flow.timeScale, 0);

  Click(pause.ContinueButton());
  EXPECT_FALSE(pause.gameObject().activeSelf());
  EXPECT_FALSE(flow.paused);
  EXPECT_FLOAT_EQ(flow.timeScale, 3);
  EXPECT_TRUE(screens.hud->gameObject().activeSelf());
}

TEST_F(HudTest, PauseCloseButtonRestoresTimeAndTheHudAndAnOpenPauseKeepsTheFirstScale) {
  ShowHud();
  flow.timeScale = 2;
  Click(screens.hud->PauseButton());
  // Time stands at 0 when this second show happens. If it stored the scale again, closing the
  // screen would restore 0 and leave the game frozen instead of running at 2.
  screens.pause->Show(false);  // opened again while paused: the stored scale stays
  Click(screens.pause->BackButton());
  EXPECT_FALSE(screens.pause->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(flow.timeScale, 2);
  EXPECT_FALSE(flow.paused);
  // The HUD comes back whole, so its pause button answers again.
  ASSERT_TRUE(screens.hud->gameObject().activeSelf());
  Click(screens.hud->PauseButton());
  EXPECT_TRUE(screens.pause->gameObject().activeSelf());
}

TEST_F(HudTest, AbandoningFromPauseAsksFirstThenLeavesAtNormalSpeed) {
  ShowHud();
  // Starting from 3 makes the last check meaningful: leaving the quest sets the scale to 1 rather
  // than restoring the stored one, as Continue does.
  flow.timeScale = 3;
  Click(screens.hud->PauseButton());
  PauseViewModel& pause = *screens.pause;
  ASSERT_TRUE(pause.AbandonQuestButton().gameObject().activeSelf());
  EXPECT_FALSE(pause.LeaveQuestButton().gameObject().activeSelf());

  Click(pause.AbandonQuestButton());
  ASSERT_TRUE(pause.ConfirmationShowing());
  EXPECT_EQ(pause.ConfirmationTitle(), "Abandon Quest?");
  EXPECT_EQ(pause.ConfirmationBody(), "Are you sure you want to abandon this quest? Quest progress will be lost");
  // Declining closes only the question: no call reaches flow and the pause screen stays open, so
  // the quest can still be abandoned afterwards.
  Click(pause.CloseConfirmationButton());
  EXPECT_TRUE(flow.calls.empty());
  EXPECT_TRUE(pause.gameObject().activeSelf());

  Click(pause.AbandonQuestButton());
  Click(pause.ConfirmButton());
  // The order is part of the check: the quest is abandoned before the move to the overworld.
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"QuestAbandoned", "ToOverworld save"}));
  EXPECT_FALSE(pause.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(flow.timeScale, 1);
}

TEST_F(HudTest, TheLevelsActionVolumesHideTheHudAndShowItAgain) {
  ShowHud();
  auto* screen = Quenzo::Service<Quenzo::InGameScreen>::Get();
  // The cast turns the HUD pointer into the interface's type, so both sides compare as the same
  // kind of pointer to one object.
  ASSERT_EQ(screen, static_cast<Quenzo::InGameScreen*>(screens.hud));
  screen->HideInGame();
  h.StepSeconds(0.4f);  // the fade out
  EXPECT_FALSE(screens.hud->gameObject().activeSelf());
  screen->ShowInGame();
  h.StepSeconds(0.4f);
  EXPECT_TRUE(screens.hud->gameObject().activeSelf());
  // An active object could still be invisible after the fade out, so the alpha must be back at
  // full as well.
  EXPECT_FLOAT_EQ(screens.hud->Alpha(), 1);
}

TEST_F(HudTest, BeforeTheFirstQuestIsDoneNeitherQuestButtonShows) {
  flow.furthestQuest = 0;
  ShowHud();
  Click(screens.hud->PauseButton());
  EXPECT_FALSE(screens.pause->AbandonQuestButton().gameObject().activeSelf());
  EXPECT_FALSE(screens.pause->LeaveQuestButton().gameObject().activeSelf());
  EXPECT_FLOAT_EQ(screens.pause->TopInset(), 22);
}

// The bar holds one button per ability of the catalogue; the first is enough here.
class AbilityButtonTest : public HudTest {
 protected:
  // Returns null when the bar has no buttons. Tests check this themselves, since a failed ASSERT
  // inside a helper leaves only that helper and the test would carry on.
  AbilityButton* FirstButton() {
    auto& buttons = screens.battleBar->GetBattleBar().AbilityButtons();
    return buttons.empty() ? nullptr : buttons.front().Get();
  }
  // The owned uses and the currency are set before the HUD shows and the battle begins, so the
  // button first appears in battle with these amounts.
  void SetUpButton(int owned, int hardCurrency) {
    AbilityButton* button = FirstButton();
    ASSERT_NE(button, nullptr);
    character.owned[button->AssignedAbilityConfig()->UniqueID] = owned;
    // Awards the difference, which may be negative, so the balance ends at the requested amount
    // whatever it was: holding 50 with 20 requested awards -30.
    wallet->AwardCurrency(CurrencyType::HC, hardCurrency - wallet->HardCurrency());
    ShowHud();
    screens.hud->BattleBegin();
    h.StepSeconds(0.6f);
  }
};

TEST_F(AbilityButtonTest, WithExactlyThePriceTheButtonOffersTheBuyAndBuys) {
  AbilityButton* button = FirstButton();
  ASSERT_NE(button, nullptr);
  int price = button->AssignedAbilityConfig()->HardCurrencyCost;
  SetUpButton(0, price);
  EXPECT_TRUE(button->ShowsPrice());
  EXPECT_FALSE(button->ShowsAdBadge());

  Click(button->Button());
  EXPECT_EQ(wallet->HardCurrency(), 0);
  EXPECT_EQ(character.used, std::vector<std::string>{button->AssignedAbilityConfig()->UniqueID});
  EXPECT_EQ(ads->videosShown, 0);
  EXPECT_EQ(Events("Ability Purchased In Battle Bar"), 1);
}

TEST_F(AbilityButtonTest, ShortOfThePriceTheAdBadgeShowsAndAWatchedAdGivesOneUse) {
  AbilityButton* button = FirstButton();
  ASSERT_NE(button, nullptr);
  int price = button->AssignedAbilityConfig()->HardCurrencyCost;
  // One short of the price is the closest case to the exact-price test, so together they fix the
  // limit: having the price buys, having one less offers the ad.
  SetUpButton(0, price - 1);
  EXPECT_TRUE(button->ShowsAdBadge());
  EXPECT_FALSE(button->ShowsPrice());

  Click(button->Button());
  EXPECT_EQ(ads->videosShown, 1);
  EXPECT_EQ(character.used.size(), 1u);
  // The use earned by the ad costs no currency, so the balance is unchanged.
  EXPECT_EQ(wallet->HardCurrency(), price - 1);

  ads->watchToEnd = false;  // closed early: nothing
  Click(button->Button());
  EXPECT_EQ(character.used.size(), 1u);
  EXPECT_EQ(Events("Rewarded Ad Watched"), 1);
  EXPECT_EQ(Events("Rewarded Ad Closed Before Reward"), 1);
}

TEST_F(AbilityButtonTest, WithoutAnAdNetworkTheBadgeNeverShows) {
  // The provider is replaced before the HUD shows, so the button never appears with ads available.
  // It falls back to the price, and with an empty wallet a press gives no use.
  monetization->SetProvider(std::make_shared<UnavailableAdProvider>());
  AbilityButton* button = FirstButton();
  ASSERT_NE(button, nullptr);
  SetUpButton(0, 0);
  EXPECT_FALSE(button->ShowsAdBadge());
  EXPECT_TRUE(button->ShowsPrice());
  Click(button->Button());
  EXPECT_TRUE(character.used.empty());
}

TEST_F(AbilityButtonTest, UsesLeftShowAsACountAndAUseSpendsOne) {
  AbilityButton* button = FirstButton();
  ASSERT_NE(button, nullptr);
  SetUpButton(3, 0);
  EXPECT_TRUE(button->ShowsOwnedCount());
  EXPECT_EQ(button->OwnedCountText(), "x3");
  Click(button->Button());
  EXPECT_EQ(character.used.size(), 1u);
  EXPECT_FALSE(button->Button().interactable);
}

TEST_F(HudTest, TheChargeButtonFiresAtExactlyAFullCharge) {
  ShowHud();
  screens.hud->BattleBegin();
  h.StepSeconds(0.6f);
  ChargeButton& charge = screens.battleBar->GetBattleBar().GetChargeButton();
  character.charge = 0.5f;
  // Gives the button time to follow the new charge, so that not being ready at one half is a real
  // result and not just a late update.
  h.Step(60);
  EXPECT_FALSE(charge.Ready());
  Click(charge.Button());
  EXPECT_EQ(character.chargedShots, 0);

  character.charge = 1.0f;  // exactly the damage needed for a full charge
  h.Step(60);
  ASSERT_TRUE(charge.Ready());
  Click(charge.Button());
  EXPECT_EQ(character.chargedShots, 1);
  EXPECT_FALSE(charge.Ready());
}

}  // namespace
}  // namespace quenzo_test
