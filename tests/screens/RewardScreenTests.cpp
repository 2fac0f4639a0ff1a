/*
 * Drives the home's reward screens the way a player would, in a booted game. The fixture gives
 * each test a new prefs path, and a test that needs a game boots one on it. Level reward tests
 * mark levels claimable in the shared quest progression, then open the screen through its button
 * and read the boxes back. The marking has to come before the press, because the tests expect the
 * opened screen to show it. Animated changes are checked only after the harness has stepped the
 * game.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HomeGame.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "economy/CurrencyService.h"
#include "economy/DailyRewardsService.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/rewards/DailyRewardTile.h"
#include "screens/rewards/DailyRewardsViewModel.h"
#include "screens/rewards/HomeFeatureButton.h"
#include "screens/rewards/LevelRewardBox.h"
#include "screens/rewards/LevelRewardsViewModel.h"

namespace Quenzo {
namespace {

// The index counts from zero while the screen's text counts from one: a reward of Quest(0) is
// headed "Quest 1".
const QuestConfig* Quest(int index) {
  return ConfigFinder::Instance()->AllQuestsConfig()->GetQuestConfigFromIndex(index);
}

class RewardScreens : public ::testing::Test {
 protected:
  void SetUp() override { _prefs = quenzo_test::FreshPrefs("quenzo-rewards"); }
  // The game goes before its prefs file is removed, so a save made during its teardown cannot
  // leave the file behind.
  void TearDown() override {
    _game.reset();
    std::filesystem::remove(_prefs);
  }
  // A game that never reaches home is recorded as a failure but the test carries on, since gtest's
  // ASSERT macros cannot be used in a function that returns a value. The reference lasts until
  // TearDown or the next Boot.
  quenzo_test::HomeGame& Boot(const std::function<void()>& beforeBoot = nullptr) {
    _game = std::make_unique<quenzo_test::HomeGame>(_prefs, beforeBoot);
    EXPECT_TRUE(_game->StepUntilHome());
    return *_game;
  }
  // As the player does: the rewards button of the quest list.
  LevelRewardsViewModel* PressLevelRewardsButton() {
    auto* go = engine::GameObject::Find("LevelRewardsButton");
    if (!go) return nullptr;
    go->GetComponent<engine::Button>()->onClick.Invoke();
    auto* screen = FindScreen<LevelRewardsViewModel>();
    // The view model can be found while its object is inactive, so finding it does not prove that
    // the press opened it. Callers get null in both cases and must check for it.
    return screen && screen->gameObject().activeSelf() ? screen : nullptr;
  }
  std::filesystem::path _prefs;
  std::unique_ptr<quenzo_test::HomeGame> _game;
};

TEST_F(RewardScreens, EightClaimableRewardsFillFourBoxesAndOfferClaimAll) {
  Boot();
  auto* quests = CurrentQuestProgression();
  for (int level = 1; level <= Quest(0)->TotalLevelsInQuest(); ++level)
    quests->SetCanClaimRewardForLevel(Quest(0), level);
  // Tops the count up to eight from the next quest: if the first quest had 5 levels, levels 1 to 3
  // of the second would be added. A first quest of more than eight levels would add nothing here
  // and stop at the count check below.
  for (int level = 1; level <= 8 - Quest(0)->TotalLevelsInQuest(); ++level)
    quests->SetCanClaimRewardForLevel(Quest(1), level);
  ASSERT_EQ(quests->LevelRewardsClaimableCount(), 8);
  auto* button = engine::GameObject::Find("LevelRewardsButton")->GetComponent<LevelRewardsButton>();
  // The rewards were marked after the boot, so Init runs once they are in place and before the
  // marker is read.
  button->Init();
  EXPECT_TRUE(button->ClickMeShown());
  auto* screen = PressLevelRewardsButton();
  ASSERT_NE(screen, nullptr);
  const auto& boxes = screen->RewardBoxes();
  // Stops the test before the fixed indexes below could run past the end of the list.
  ASSERT_EQ(boxes.size(), 5u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(boxes[i]->gameObject().activeSelf()) << i;
    EXPECT_TRUE(boxes[i]->Claimable()) << i;
  }
  EXPECT_FALSE(boxes[4]->gameObject().activeSelf()) << "the slot the next box fades into";
  EXPECT_EQ(boxes[0]->HeaderText(), "Unlocked at Quest 1, Level 1");
  EXPECT_TRUE(boxes[0]->ClaimNowBackgroundShown());
  EXPECT_TRUE(screen->ClaimButtonShown());
  EXPECT_TRUE(screen->ClaimAllButtonShown());
}

TEST_F(RewardScreens, TwoClaimableRewardsAreFollowedByTheNextQuestsLockedOnes) {
  Boot();
  CurrentQuestProgression()->SetCanClaimRewardForLevel(Quest(0), 1);
  CurrentQuestProgression()->SetCanClaimRewardForLevel(Quest(0), 2);
  auto* screen = PressLevelRewardsButton();
  ASSERT_NE(screen, nullptr);
  const auto& boxes = screen->RewardBoxes();
  EXPECT_TRUE(boxes[0]->Claimable());
  EXPECT_TRUE(boxes[1]->Claimable());
  EXPECT_FALSE(screen->ClaimAllButtonShown());
  // Boxes that are not active are passed over; one that is active has to show as locked.
  for (int i = 2; i < 4; ++i)
    if (boxes[i]->gameObject().activeSelf()) {
      EXPECT_FALSE(boxes[i]->Claimable());
      EXPECT_TRUE(boxes[i]->LockedShown());
    }
  EXPECT_FALSE(boxes[4]->gameObject().activeSelf());
}

TEST_F(RewardScreens, ClaimingTheTopBoxGrantsItOnceAndMovesTheTrackUp) {
  auto& game = Boot();
  CurrentQuestProgression()->SetCanClaimRewardForLevel(Quest(0), 1);  // 200 runes
  auto* currency = Service<CurrencyService>::Get();
  // The balance is compared relative to this reading, so the test does not depend on what a new
  // game starts with: from 50 runes it expects 250.
  const int runes = currency->SoftCurrency();
  auto* screen = PressLevelRewardsButton();
  ASSERT_NE(screen, nullptr);
  engine::GameObject::Find("LevelRewardsClaimButton")->GetComponent<engine::Button>()->onClick.Invoke();
  // No frame is stepped between the press and this check, so the grant must happen inside the
  // click handler and not at the end of the animation.
  EXPECT_EQ(currency->SoftCurrency(), runes + 200) << "granted as the claim begins";
  EXPECT_FALSE(CurrentQuestProgression()->HasLevelRewardsToClaim());
  game.harness.StepSeconds(2);
  EXPECT_FALSE(screen->Busy());
  // The track still holds five boxes after moving up, so the claimed one's slot is not lost.
  EXPECT_EQ(screen->RewardBoxes().size(), 5u);
  EXPECT_FALSE(screen->TopRewardBox()->Claimable());
  EXPECT_FALSE(screen->ClaimButtonShown());
  EXPECT_TRUE(screen->NothingToClaimShown());
  EXPECT_EQ(screen->NothingToClaimText(), "Reach more levels to unlock rewards!");
  // A second press has nothing to claim.
  screen->OnClaimPressed();
  EXPECT_EQ(currency->SoftCurrency(), runes + 200);
}

TEST_F(RewardScreens, ClaimAllClaimsEveryRewardInARow) {
  auto& game = Boot();
  for (int level = 1; level <= Quest(0)->TotalLevelsInQuest(); ++level)
    CurrentQuestProgression()->SetCanClaimRewardForLevel(Quest(0), level);
  auto* screen = PressLevelRewardsButton();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->ClaimAllButtonShown());
  engine::GameObject::Find("LevelRewardsClaimAllButton")->GetComponent<engine::Button>()->onClick.Invoke();
  // One press has to work through the whole row. The wait's own result is not looked at; if it
  // runs out, the count check that follows fails.
  game.harness.StepUntil([] { return !CurrentQuestProgression()->HasLevelRewardsToClaim(); }, 2000);
  EXPECT_EQ(CurrentQuestProgression()->LevelRewardsClaimableCount(), 0);
  // The progression is empty before the screen has necessarily caught up, so it gets another
  // second.
  game.harness.StepSeconds(1);
  EXPECT_TRUE(screen->NothingToClaimShown());
}

TEST(DailyRewardTexts, CountdownShowsHoursMinutesAndSeconds) {
  EXPECT_EQ(DailyRewardsViewModel::TimeText(7 * 3600 + 5 * 60 + 9), "07:05:09");
  // The sign is dropped: 25509 seconds and -25509 seconds both read as 7 hours, 5 minutes and 9
  // seconds.
  EXPECT_EQ(DailyRewardsViewModel::TimeText(-(7 * 3600 + 5 * 60 + 9)), "07:05:09");
  // 26 hours are 93600 seconds; taking off a day of 86400 leaves 7200, which is two hours.
  EXPECT_EQ(DailyRewardsViewModel::TimeText(26 * 3600), "02:00:00") << "whole days are not shown";
}

TEST_F(RewardScreens, NoStreakLeavesTheComeBackTomorrowNote) {
  auto& game = Boot();
  ASSERT_TRUE(ScreenOpener::Open("daily-rewards"));
  auto* screen = FindScreen<DailyRewardsViewModel>();
  ASSERT_NE(screen, nullptr);
  // Time passes first, so the empty list of pitches means that none was played during these
  // seconds, not just that none had started yet.
  game.harness.StepSeconds(3);
  EXPECT_EQ(screen->StreakText(), "0");
  EXPECT_TRUE(screen->ComebackTomorrowShown());
  EXPECT_TRUE(screen->PlayedPitches().empty());
}

}  // namespace
}  // namespace Quenzo
