/*
 * Drives the screens that end a level, both the completed and the failed ones, by setting up the
 * fake flow, ads and wallet, calling Show, stepping the harness and pressing buttons. What a
 * screen asks of the game comes back as strings in flow.calls. Those lists are compared whole, so
 * a missing, repeated or reordered call fails. Level, stars and revives are set on the flow before
 * Show. The new-meta tests also keep a real preferences file, to prove that rewards reach the
 * disk.
 */
#include <filesystem>
#include <fstream>

#include "ScreenTestScene.h"
#include "screens/level/FailedViewModel.h"
#include "screens/level/LevelCompleteNewMetaViewModel.h"
#include "screens/level/LevelCompleteViewModel.h"
#include "screens/level/ProgressStars.h"
#include "support/TempPath.h"

namespace quenzo_test {
namespace {

// The count is the quest's stars less this level's, plus the star reached so far, out of three a
// level: 7 - 3 + 2 gives 6 of 15. The one-level rows break from that sum, which would give 0 and 2
// where the text has to read 3.
TEST(QuestStarsText, CountsFromTheOtherLevelsStarsUpToTheQuestTotal) {
  struct Case {
    int star, levelStars, questStars, levels;
    std::string text;
  } cases[] = {
      // Five levels, 4 stars on the others, this level earned 3: 4, 5, 6, 7 of 15.
      {0, 3, 7, 5, "4 / 15"},
      {1, 3, 7, 5, "5 / 15"},
      {2, 3, 7, 5, "6 / 15"},
      {3, 3, 7, 5, "7 / 15"},
      // A one-level quest finished with every star reads full from the reset on.
      {0, 3, 3, 1, "3 / 3"},
      {2, 3, 3, 1, "3 / 3"},
      {0, 0, 0, 2, "0 / 6"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QuestStarsText(c.star, c.levelStars, c.questStars, c.levels), c.text)
        << c.star << " of " << c.levelStars << ", quest " << c.questStars << ", levels " << c.levels;
}

// Shared steps for the tests that start from a finished reveal. The flow's level and stars must be
// set before ShowAndWaitForContinue, since it calls Show itself.
class LevelCompleteTest : public ScreenTest {
 protected:
  LevelCompleteViewModel& Screen() { return *screens.levelComplete; }
  void ShowAndWaitForContinue() {
    Screen().Show();
    // A failed ASSERT leaves this helper but not the test that called it, so the test's later
    // lines still run and may fail as well.
    ASSERT_TRUE(h.StepUntil([&] { return Screen().ContinueShowing(); }, 600));
    h.StepSeconds(0.4f);
  }
};

TEST_F(LevelCompleteTest, StarsScoreAndQuestTotalAreRevealedBeforeContinueComesIn) {
  flow.levelStars = 3;
  flow.questStars = 7;
  // The points go in negative and the total reads "12,345": the sign is dropped and the thousands
  // are grouped.
  flow.levelPoints = -12345;
  Screen().Show();
  h.Step();
  // One step in, no star of this level has been added yet: 7 - 3 + 0 is 4. Once Continue shows,
  // all three have landed and the count below reads 7.
  EXPECT_EQ(Screen().Stars().TotalStarsText(), "4 / 15");
  EXPECT_FALSE(Screen().Stars().TotalStarsShowing()) << "the quest's count waits for the stars, off the banner";
  EXPECT_EQ(Screen().Banner().CrownSprite(), "crown");
  EXPECT_FALSE(Screen().ContinueShowing());
  ASSERT_TRUE(h.StepUntil([&] { return Screen().ContinueShowing(); }, 600));
  h.StepSeconds(0.4f);  // the next level's icon lights up a moment later
  EXPECT_EQ(Screen().Stars().TotalStarsText(), "7 / 15");
  EXPECT_EQ(Screen().TotalScoreText(), "12,345");
  EXPECT_TRUE(Screen().Banner().CrownWithGems());
  EXPECT_EQ(Screen().Banner().CrownSprite(), "crown-gems");
  EXPECT_TRUE(Screen().Stars().TotalStarsShowing());
  EXPECT_EQ(Screen().Stars().LastSound(), "SFX-Level-Complete-Star-Unlock-Three");
  // Icons are counted from zero. Continue leads to level 3 here, so index 0 is a level done
  // earlier, index 1 the one just finished and index 2 the next, already lit.
  EXPECT_EQ(Screen().Icons().ClipOf(0), "LevelProgressIconIdleCompleted");
  EXPECT_EQ(Screen().Icons().ClipOf(1), "LevelProgressIconAnimation");
  EXPECT_EQ(Screen().Icons().ClipOf(2), "LevelProgressIconActive");
  EXPECT_FALSE(Screen().DrapesShowing());
}

TEST_F(LevelCompleteTest, FewerThanThreeStarsKeepTheCrownWithoutGems) {
  flow.levelStars = 2;
  ShowAndWaitForContinue();
  EXPECT_FALSE(Screen().Banner().CrownWithGems());
  // Star indexes start at zero, so with two stars earned index 1 shows and index 2, the third,
  // stays hidden.
  EXPECT_FALSE(Screen().Stars().StarShowing(2));
  EXPECT_TRUE(Screen().Stars().StarShowing(1));
}

TEST_F(LevelCompleteTest, ContinueGoesToTheNextLevelOnceEvenWhenPressedTwice) {
  ShowAndWaitForContinue();
  Click(Screen().ContinueButton());
  // Calling the handler directly gets past the button and the hidden screen, so the handler itself
  // has to ignore a second press. Otherwise the list below would hold the move to level 3 twice.
  Screen().OnContinuePressed();
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"LevelCompleted", "ResetPoints", "ToLevel 3 save"}));
  EXPECT_FALSE(Screen().gameObject().activeSelf());
}

TEST_F(LevelCompleteTest, TheLastLevelPlaysTheQuestBannerAndFinishesTheQuest) {
  // A level equal to the level count makes this the quest's last. QuestFinished then has to come
  // before the move to the overworld, and that move carries "complete"; there is no ToLevel call.
  flow.level = flow.levels;
  ShowAndWaitForContinue();
  EXPECT_TRUE(Screen().DrapesShowing());
  EXPECT_EQ(Screen().Banner().LastClip(), "QuestCompleteBanner");
  Click(Screen().ContinueButton());
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"LevelCompleted", "QuestFinished", "ToOverworld save complete"}));
}

// Being asked for and being counted are separate: the third row asks for an ad that does not run,
// so nothing is counted. Its level is 1 again but in quest 2, which shows that the exemption is
// not for the first level of every quest.
TEST_F(LevelCompleteTest, OnlyAnInterstitialThatRanIsCountedAndTheFirstLevelsAskForNone) {
  struct Case {
    int quest, level;
    bool runs;
    int asked, counted;
  } cases[] = {
      {1, 1, true, 0, 0},
      {1, 2, true, 1, 1},
      {2, 1, false, 1, 0},
  };
  for (const Case& c : cases) {
    ads->interstitialsAsked = 0;
    ads->interstitialRuns = c.runs;
    // The cases share one fixture, so both the counter and the events are reset. Without this the
    // ad counted in the second case would still be there in the third, which expects none.
    analytics->ClearRecordedEvents();
    flow.questNumber = c.quest;
    flow.level = c.level;
    Screen().Show();
    EXPECT_EQ(ads->interstitialsAsked, c.asked) << c.quest << "/" << c.level;
    EXPECT_EQ(Events("Interstitial Ad Watched"), c.counted) << c.quest << "/" << c.level;
  }
}

TEST_F(ScreenTest, AnInterstitialSkippedAfterALongAbsenceIsNotCounted) {
  monetization->TimeAtEndGameSession = 1.0e9 - 600;  // away ten minutes
  monetization->TimeAtResumeGameSession = 1.0e9 - 10;
  // Quest 3 keeps the exemption for the first levels out of play, so the zero below comes from the
  // absence. The two times set above lie 590 seconds apart.
  flow.questNumber = 3;
  screens.levelComplete->Show();
  EXPECT_EQ(ads->interstitialsAsked, 0);
  EXPECT_EQ(Events("Interstitial Ad Watched"), 0);
}

// Five icons have four trails between them. After level 2 the trail at index 1, which leads to the
// icon of level 3, has to be full. No button is pressed here: the test waits for the screen to
// hide itself and then reads its parts, which outlive the hiding.
TEST_F(ScreenTest, TheLevelCompleteV2ColumnFillsTheTrailAndMovesOnByItself) {
  flow.level = 2;
  screens.levelCompleteV2->Show();
  h.Step();
  ASSERT_EQ(screens.levelCompleteV2->Icons().size(), 5u);
  ASSERT_EQ(screens.levelCompleteV2->Trails().size(), 4u);
  EXPECT_TRUE(screens.levelCompleteV2->Icons()[0]->TickShowing());
  EXPECT_EQ(screens.levelCompleteV2->Icons()[4]->LevelNumberText(), "BOSS");
  ASSERT_TRUE(h.StepUntil([&] { return !screens.levelCompleteV2->gameObject().activeSelf(); }, 600));
  EXPECT_FLOAT_EQ(screens.levelCompleteV2->Trails()[1]->LineFillImage().fillAmount, 1);
  EXPECT_FLOAT_EQ(screens.levelCompleteV2->Icons()[2]->GoldOutline(), 1);
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"LevelCompleted", "ResetPoints", "ToLevel 3 save"}));
}

class FailedTest : public ScreenTest {
 protected:
  FailedViewModel& Screen() { return *screens.failed; }
  // Reads the button object's own flag, so it tells whether the screen offers the button, not
  // whether its parents are active too.
  bool Shows(engine::Button& b) { return b.gameObject().activeSelf(); }
};

// The price doubles with each revive used and stops at 80: 10, 20, 40, 80, and still 80 after
// seven. The video offer needs a ready video and no revive so far; the super revive goes after the
// third. The price text is still set when its button is hidden, and giving up is offered in every
// row.
TEST_F(FailedTest, TheOffersFollowTheRevivesUsedAndWhetherAVideoIsReady) {
  struct Case {
    int revived;
    bool video;
    const char* state;
    bool revive, superRevive;
    const char* price;
  } cases[] = {
      {0, true, "LevelFailedShowIfRewardAdsWithSuperRevive", true, true, "x10"},
      {0, false, "LevelFailedShowWithSuperRevive", false, true, "x10"},
      {1, true, "LevelFailedShowWithSuperRevive", false, true, "x20"},
      {2, true, "LevelFailedShowWithSuperRevive", false, true, "x40"},
      {3, true, "LevelFailedShow", false, false, "x80"},
      {7, false, "LevelFailedShow", false, false, "x80"},
  };
  for (const Case& c : cases) {
    flow.revived = c.revived;
    ads->available = c.video;
    // The same screen is shown again for each row without being closed, so Show has to work out
    // its state, buttons and price afresh every time.
    Screen().Show(nullptr);
    EXPECT_EQ(Screen().ActiveAnimationString(), c.state) << c.revived;
    EXPECT_EQ(Shows(Screen().ReviveButton()), c.revive) << c.revived;
    EXPECT_EQ(Shows(Screen().SuperReviveButton()), c.superRevive) << c.revived;
    EXPECT_TRUE(Shows(Screen().GiveUpButton())) << c.revived;
    EXPECT_EQ(Screen().SuperReviveCostText(), c.price) << c.revived;
  }
}

TEST_F(FailedTest, AWatchedVideoRevivesAtHalfHealthAndASkippedOneOnlyOffersAgain) {
  Screen().Show(nullptr);
  ads->watchToEnd = false;
  Click(Screen().ReviveButton());
  EXPECT_TRUE(Screen().gameObject().activeSelf());
  EXPECT_TRUE(flow.calls.empty());
  EXPECT_EQ(Events("Rewarded Ad Watched"), 0);
  EXPECT_EQ(Events("Rewarded Ad Closed Before Reward"), 1);

  // The skipped video left the screen and its button in place, so the same button can be pressed
  // again. Only this second run may revive, which is why the watched count goes from 0 to 1.
  ads->watchToEnd = true;
  Click(Screen().ReviveButton());
  EXPECT_EQ(flow.calls, std::vector<std::string>{"RevivePlayer 0.5"});
  EXPECT_FALSE(Screen().gameObject().activeSelf());
  EXPECT_EQ(Events("Rewarded Ad Watched"), 1);
}

// Ten against a price of ten is the boundary: a check that asked for more than the price would
// refuse here. The event is counted once for the purchase, not once for each gem.
TEST_F(FailedTest, TheSuperReviveWithExactlyThePriceSpendsItAllAndRevivesFully) {
  wallet->AwardCurrency(CurrencyType::HC, 10);
  Screen().Show(nullptr);
  Click(Screen().SuperReviveButton());
  EXPECT_EQ(wallet->HardCurrency(), 0);
  EXPECT_EQ(flow.calls, std::vector<std::string>{"RevivePlayer 1.0 super"});
  EXPECT_EQ(Events("HC Spent"), 1);
}

// Nine is one short of the price, so nothing may be spent and nobody revived. The popup has to
// leave the screen beneath as it was, because the player still needs one of its offers to get out.
TEST_F(FailedTest, TooLittleHardCurrencySaysWhyAndClosingThatKeepsTheScreenAndItsOffers) {
  wallet->AwardCurrency(CurrencyType::HC, 9);
  Screen().Show(nullptr);
  Click(Screen().SuperReviveButton());
  EXPECT_EQ(wallet->HardCurrency(), 9);
  EXPECT_TRUE(flow.calls.empty());
  ASSERT_TRUE(Screen().NotEnoughCurrencyPopup().activeInHierarchy());
  EXPECT_EQ(Screen().NotEnoughCurrencyText(), "The super revive costs 10 gems.\nYou have 9.");
  // The screen's animation is held at speed 0 while the popup is open. Closing has to set it back
  // to 1, or the screen would stay frozen.
  EXPECT_FLOAT_EQ(Screen().AnimatorSpeed(), 0);
  // The popup lies over the offers: a tap where the give-up button is does not give up.
  Click(Screen().GiveUpButton());
  EXPECT_TRUE(flow.calls.empty());

  Click(Screen().NotEnoughCurrencyCloseButton());
  EXPECT_FALSE(Screen().NotEnoughCurrencyPopup().activeSelf());
  EXPECT_TRUE(Screen().gameObject().activeSelf());
  EXPECT_TRUE(Shows(Screen().SuperReviveButton()));
  EXPECT_TRUE(Shows(Screen().GiveUpButton()));
  EXPECT_FLOAT_EQ(Screen().AnimatorSpeed(), 1);
  EXPECT_TRUE(flow.calls.empty());
}

TEST_F(FailedTest, GivingUpFailsTheQuestAndGoesBackToTheOverworld) {
  Screen().Show(nullptr);
  Click(Screen().GiveUpButton());
  // The failure is reported before the move, and the move carries "save" without the "complete" of
  // a finished quest.
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"QuestFailed", "ToOverworld save"}));
  EXPECT_FALSE(Screen().gameObject().activeSelf());
}

// Gives each test its own preferences file, opened after the base set-up and removed after the
// base tear-down.
class NewMetaLevelCompleteTest : public ScreenTest {
 protected:
  std::filesystem::path prefsFile;
  void SetUp() override {
    ScreenTest::SetUp();
    prefsFile = quenzo_test::ThisTestsTempPath("quenzo-screens", ".json");
    // A file left by an earlier run has to go first. The braces below close the stream, so its
    // text is written out before Open reads the file.
    std::filesystem::remove(prefsFile);
    { std::ofstream(prefsFile) << "{}"; }
    ASSERT_TRUE(engine::PlayerPrefs::Open(prefsFile));
    flow.overallLevel = 4;  // an even level: a card pack
  }
  void TearDown() override {
    ScreenTest::TearDown();
    std::filesystem::remove(prefsFile);
  }
  LevelCompleteNewMetaViewModel& Screen() { return *screens.levelCompleteNewMeta; }
  void ShowAndWaitForButtons() {
    Screen().Show();
    ASSERT_TRUE(h.StepUntil([&] { return Screen().ButtonsShown(); }, 600));
    h.StepSeconds(1.0f);
  }
  // What a fresh start of the game would read.
  int StoredPacks() {
    // Dropping the values in memory makes the count come from the file; otherwise a pack that was
    // never saved would still be found. The check on Open is an EXPECT because ASSERT cannot be
    // used in a function that returns a value. A result of -1 means no general data at all, as
    // distinct from zero packs.
    engine::PlayerPrefs::ResetInMemory();
    EXPECT_TRUE(engine::PlayerPrefs::Open(prefsFile));
    const auto general = ClientPlayerData::GetPlayerGeneralDataFromStorage();
    return general ? general->FreeCardBoosterPacksStillToOpen : -1;
  }
};

TEST_F(NewMetaLevelCompleteTest, AnEarnedPackIsOnDiskAsSoonAsThePlayerContinues) {
  ShowAndWaitForButtons();
  EXPECT_TRUE(Screen().PackShowing());
  // The reward is read from the screen, so the test holds whatever the amount is: the doubled
  // label and the wallet are both measured against it.
  int coins = Screen().CoinReward();
  EXPECT_EQ(Screen().DoubleCountText(), "x" + std::to_string(2 * coins));
  Click(Screen().NoThanksButton());
  EXPECT_EQ(cardPacks->WaitingCardPacks(), 1);
  EXPECT_EQ(wallet->SoftCurrency(), coins);
  EXPECT_EQ(StoredPacks(), 1);
  // A level before the last leaves for the overworld with the quest still running.
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"LevelCompleted", "ToOverworld save"}));
}

TEST_F(NewMetaLevelCompleteTest, AWatchedVideoDoublesCoinsAndPacksAndASkippedOnePaysNothing) {
  ShowAndWaitForButtons();
  int coins = Screen().CoinReward();
  ads->watchToEnd = false;
  Click(Screen().DoubleButton());
  EXPECT_EQ(wallet->SoftCurrency(), 0);
  EXPECT_TRUE(Screen().gameObject().activeSelf());
  EXPECT_EQ(Events("Rewarded Ad Watched"), 0);

  ads->watchToEnd = true;
  Click(Screen().DoubleButton());
  EXPECT_EQ(wallet->SoftCurrency(), 2 * coins);
  // Level 4 earns one pack, so doubling stores two. The skipped video before it must have added
  // nothing, or the coins above would be over twice the reward.
  EXPECT_EQ(StoredPacks(), 2);
  EXPECT_EQ(Events("Doubled Rewards"), 1);
  Screen().OnNoThanksPressed();  // already paid: nothing more
  EXPECT_EQ(wallet->SoftCurrency(), 2 * coins);
}

TEST_F(NewMetaLevelCompleteTest, TheLastLevelFinishesTheQuestBeforePaying) {
  flow.level = flow.levels;
  flow.overallLevel = 5;  // odd, not level 3, but the quest's fifth level: a pack
  ShowAndWaitForButtons();
  Click(Screen().NoThanksButton());
  EXPECT_EQ(flow.calls, (std::vector<std::string>{"LevelCompleted", "QuestFinished", "ToOverworld save complete"}));
  EXPECT_EQ(StoredPacks(), 1);
}

}  // namespace
}  // namespace quenzo_test
