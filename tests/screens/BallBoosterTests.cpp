/*
 * Checks the extra-ball offer on the level select, first as pure rules and then in a booted game.
 * The mode rules are tried with a hand-made config and no scene, since ChooseMode takes all it
 * needs as arguments. The fixture tests boot a whole game over a prefs file of their own, edit the
 * player's record directly, call RefreshOffer so that the offer is worked out again, and press its
 * button through its click event. Booting again over the same file shows what was saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "HomeGame.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PlayerLoadoutBoosterConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "economy/CurrencyService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/cards/PlayerLoadoutBoosterBall.h"
#include "screens/menu/LevelSelectViewModel.h"

namespace Quenzo {
namespace {

using BoosterMode = PlayerLoadoutBooster::PlayerLoadoutBoosterMode;

// The rows show which input decides. With 2 redeemed the balance picks between coins and video,
// and quest 1 does not lock the offer although 2 is above floor(0.5 + 1). With 3 redeemed even
// 10000 coins buy nothing: the quest alone picks between video and locked.
TEST(BallBoosterOffer, TheModeFollowsTheRedeemedCountTheBalanceAndTheQuest) {
  GameConfig game;
  PlayerLoadoutBoosterConfig config;
  config.Init(&game);
  config.ExtraBallCostsPerLevel = {25, 50, 75, 100, 125, 150};
  struct Case {
    int redeemed, balance, quest;
    BoosterMode mode;
  };
  const Case cases[] = {
      {2, 75, 1, BoosterMode::SoftCurrency},  // the third cost is 75
      {2, 74, 1, BoosterMode::RV},            // short by one: a video instead
      {0, 0, 1, BoosterMode::RV},
      {3, 10000, 4, BoosterMode::RV},      // 3 < floor(0.5 + 4)
      {3, 10000, 2, BoosterMode::Locked},  // 3 >= floor(0.5 + 2)
      {4, 0, 4, BoosterMode::Locked},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayerLoadoutBoosterBall::ChooseMode(c.redeemed, c.balance, config, c.quest), c.mode)
        << c.redeemed << " redeemed, " << c.balance << " coins, quest " << c.quest;
  for (int quest = 1; quest < 200; quest += 7) EXPECT_LE(config.GetMaxPotentialExtraBallLevel(quest), 30);
  EXPECT_EQ(PlayerLoadoutBoosterBall::BallsText(23), "23 Balls ");
}

class BallBooster : public ::testing::Test {
 protected:
  // The file name is this suite's own, and the path is kept so that every boot in a test reads the
  // same save.
  void SetUp() override { _prefs = quenzo_test::FreshPrefs("quenzo-booster"); }
  void TearDown() override {
    // The game goes first, so nothing it writes while being destroyed can bring the file back
    // after the removal.
    _game.reset();
    std::filesystem::remove(_prefs);
  }
  void Boot() {
    // Without this reset the new game would be built while the old one still lived, because the
    // assignment destroys the old one last.
    _game.reset();
    _game = std::make_unique<quenzo_test::HomeGame>(_prefs);
    ASSERT_TRUE(_game->StepUntilHome());
  }
  // The offer on the level select's loadout strip, as the game builds it.
  PlayerLoadoutBoosterBall* Booster() {
    // Each step of the lookup passes null on, so a renamed or missing object gives a null result.
    // The pointer belongs to the running game and must be fetched again after another Boot.
    auto* select = FindScreen<LevelSelectViewModel>();
    engine::Transform* loadout = select ? select->transform().Find("LevelSelectLoadout") : nullptr;
    engine::Transform* booster = loadout ? loadout->Find("BallBooster") : nullptr;
    return booster ? booster->gameObject().GetComponent<PlayerLoadoutBoosterBall>() : nullptr;
  }
  std::filesystem::path _prefs;
  std::unique_ptr<quenzo_test::HomeGame> _game;
};

TEST_F(BallBooster, ThirdBallBoughtWithCoinsSpendsItsCostAndOutlivesARestart) {
  Boot();
  auto* booster = Booster();
  ASSERT_NE(booster, nullptr) << "the level select carries the offer";
  auto* currency = Service<CurrencyService>::Get();
  const auto& costs = ConfigFinder::Instance()->PlayerLoadoutBoosterConfig()->ExtraBallCostsPerLevel;
  ASSERT_GE(costs.size(), 3u);
  quenzo_test::PlayerGeneral().RedeemedExtraBallCount = 2;
  // Awarding the cost plus 10 covers the price whatever balance the save starts with, and leaves
  // at least 10 after the purchase.
  currency->AwardCurrencyInstant(CurrencyType::SC, costs[2] + 10);
  const int runes = currency->SoftCurrency();
  booster->RefreshOffer();
  ASSERT_EQ(booster->Mode(), BoosterMode::SoftCurrency);
  EXPECT_TRUE(booster->CostShown());
  EXPECT_FALSE(booster->CannotAffordShown());
  EXPECT_EQ(booster->QuantityText(), "22 Balls ");
  booster->Button()->onClick.Invoke();
  EXPECT_EQ(quenzo_test::PlayerGeneral().RedeemedExtraBallCount, 3);
  EXPECT_EQ(currency->SoftCurrency(), runes - costs[2]);
  EXPECT_EQ(booster->QuantityText(), "23 Balls ");
  // Quest 1: 3 is not below floor(0.5 + 1), so the offer is locked now.
  EXPECT_EQ(booster->Mode(), BoosterMode::Locked);
  EXPECT_TRUE(booster->LockedShown());
  booster->Button()->onClick.Invoke();
  EXPECT_EQ(quenzo_test::PlayerGeneral().RedeemedExtraBallCount, 3) << "a locked offer does nothing";

  Boot();
  EXPECT_EQ(quenzo_test::PlayerGeneral().RedeemedExtraBallCount, 3);
  // The service is looked up again because the earlier pointer came from the game that Boot has
  // destroyed.
  EXPECT_EQ(Service<CurrencyService>::Get()->SoftCurrency(), runes - costs[2]);
}

TEST_F(BallBooster, WithoutAVideoReadyTheVideoOfferGrantsNothingAndAllRedeemedHidesIt) {
  Boot();
  auto* booster = Booster();
  ASSERT_NE(booster, nullptr);
  quenzo_test::PlayerGeneral().RedeemedExtraBallCount = 0;
  auto* currency = Service<CurrencyService>::Get();
  currency->Spend(CurrencyType::SC, currency->SoftCurrency());
  booster->RefreshOffer();
  ASSERT_EQ(booster->Mode(), BoosterMode::RV);
  EXPECT_TRUE(booster->RVShown());
  EXPECT_FALSE(booster->Button()->interactable) << "no video is ready in this build";
  booster->Button()->onClick.Invoke();
  EXPECT_EQ(quenzo_test::PlayerGeneral().RedeemedExtraBallCount, 0);
  // One ball is redeemed per cost, so a count equal to the list's size leaves no next cost: with
  // six costs the last index is 5 and the count is 6.
  quenzo_test::PlayerGeneral().RedeemedExtraBallCount =
      static_cast<int>(ConfigFinder::Instance()->PlayerLoadoutBoosterConfig()->ExtraBallCostsPerLevel.size());
  booster->RefreshOffer();
  EXPECT_FALSE(booster->gameObject().activeSelf());
}

}  // namespace
}  // namespace Quenzo
