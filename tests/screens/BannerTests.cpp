/*
 * Plays the battle screen's short-lived texts and effects against simulated time. The incentive
 * tests add a text manager of their own to the canvas, while the vignette and round alert tests
 * use the ones on the shown HUD. Each test triggers an effect, steps the harness to a chosen
 * moment and reads the alpha, scale or active state there, so the waits are tied to the lengths of
 * the animations.
 */
#include "ScreenTestScene.h"
#include "screens/hud/BattleBanners.h"
#include "screens/hud/InGameViewModel.h"
#include "shell/ui/Widgets.h"

namespace quenzo_test {
namespace {

class IncentiveTest : public ScreenTest {
 protected:
  IncentiveTextManager* manager = nullptr;
  void SetUp() override {
    ScreenTest::SetUp();
    auto* rt = UiKit::Fill(screens.canvas->transform(), "Incentives");
    manager = rt->gameObject().AddComponent<IncentiveTextManager>();
    // One entry per list makes the result certain even if the manager picks among several. The
    // entries are lower case because the upper case and the exclamation mark are added when the
    // text is asked for.
    manager->_incentiveTexts.Texts1 = {"low"};
    manager->_incentiveTexts.Texts2 = {"mid"};
    manager->_incentiveTexts.Texts3 = {"high"};
  }
};

TEST_F(IncentiveTest, PraiseComesFromTheListOfItsScoreBand) {
  // The points sit on both sides of each edge: 2 is still low, 3 and 4 are mid, and 5 opens the
  // high band, which has no upper end here.
  struct Case {
    int points;
    const char* text;
  } cases[] = {{0, "LOW!"}, {2, "LOW!"}, {3, "MID!"}, {4, "MID!"}, {5, "HIGH!"}, {40, "HIGH!"}};
  for (const Case& c : cases) EXPECT_EQ(manager->GetIncentiveText(c.points), c.text) << c.points;
}

TEST_F(IncentiveTest, KillAndComboTextsWriteTheirNumbersAndANewOneHidesTheLast) {
  manager->ShowKillIncentive(7);
  IncentiveText& kill = manager->Incentive(4);
  EXPECT_EQ(kill.Upper(), "x 7");
  EXPECT_EQ(kill.Lower(), "HIGH!");
  h.Step(5);
  manager->ShowComboIncentive(12);
  IncentiveText& combo = manager->Incentive(3);
  EXPECT_EQ(combo.Upper(), "x12");
  EXPECT_EQ(combo.Lower(), "Combo!!!");
  // No time is stepped between the two showings, so the old text must vanish at once and not by
  // its own fade.
  EXPECT_FLOAT_EQ(kill.Alpha(), 0);
  EXPECT_FLOAT_EQ(combo.Alpha(), 1);
  h.StepSeconds(1.6f);  // bounce, then the fade
  EXPECT_FLOAT_EQ(combo.Alpha(), 0);
  // A faded text is hidden by its alpha alone; its object stays active.
  EXPECT_TRUE(combo.gameObject().activeSelf());
}

TEST_F(IncentiveTest, TheComboTextGrowsWithTheComboUpToItsCap) {
  struct Case {
    int combo;
    float scale;
  } cases[] = {{0, 1.0f}, {1, 1.05f}, {4, 1.5f}, {9, 1.6f}};
  for (const Case& c : cases) {
    // The same text is shown again for each row, so every showing has to replace the scale left by
    // the one before.
    manager->ShowTextIncentiveCombo(c.combo);
    h.StepSeconds(0.9f);  // the bounce has settled
    EXPECT_NEAR(manager->Incentive(1).transform().localScale().x, c.scale, 1e-4f) << c.combo;
  }
}

TEST_F(ScreenTest, TheDamageVignetteFlashesToItsTargetAndClearsAgain) {
  screens.hud->Show();
  h.Step(30);
  DamageVignette& vignette = screens.hud->GetDamageVignette();
  vignette.Flash();
  h.StepSeconds(0.15f);
  EXPECT_NEAR(vignette.Alpha(), 0.2f, 1e-4f);
  h.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(vignette.Alpha(), 0);
}

TEST_F(ScreenTest, ARoundAlertShowsForAMomentAndANewOneIsNotCutShortByTheLast) {
  screens.hud->Show();
  h.Step(30);
  BattleAlert& alert = screens.hud->GetBattleAlert();
  screens.hud->SectionTurnEnd(1);
  h.StepSeconds(0.3f + BattleAlert::cHoldTime - 0.2f);
  ASSERT_TRUE(alert.gameObject().activeSelf());
  screens.hud->SectionTurnEnd(2);  // while the first would be fading out
  h.StepSeconds(0.5f);
  EXPECT_TRUE(alert.gameObject().activeSelf());
  // The alert names the round that comes next: ending turn 2 announces round 3.
  EXPECT_EQ(alert.AlertText(), "ROUND 3");
  h.StepSeconds(BattleAlert::cHoldTime + 0.5f);
  EXPECT_FALSE(alert.gameObject().activeSelf());
}

}  // namespace
}  // namespace quenzo_test
