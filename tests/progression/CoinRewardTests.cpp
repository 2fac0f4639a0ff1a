/*
 * Pins down the coins a level pays: fixed amounts below level 4, then a base per band of levels
 * plus a drawn offset, rounded to fifties. Base and rounding are checked alone as static
 * functions, the whole reward by repeated draws from a CurrencyService.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "economy/CurrencyService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"

namespace Quenzo {
namespace {

TEST(CoinReward, EachLevelBandHasItsBaseAtBothEnds) {
  struct Band {
    int from, to, base;
  };
  // Each band begins right after the last one ends, so a bound that is off by one fails. Bases do
  // not always rise: 300 to 499 pays less than 180 to 299.
  const std::vector<Band> bands = {{4, 14, 700},     {15, 29, 850},     {30, 49, 950},      {50, 89, 1100},
                                   {90, 119, 1400},  {120, 179, 1800},  {180, 299, 2400},   {300, 499, 2100},
                                   {500, 799, 4300}, {800, 1199, 5500}, {1200, 1599, 8300}, {1600, 100000, 8600}};
  for (const Band& band : bands) {
    SCOPED_TRACE(band.from);
    EXPECT_EQ(CurrencyService::CoinRewardBase(band.from), band.base);
    EXPECT_EQ(CurrencyService::CoinRewardBase(band.to), band.base);
  }
}

TEST(CoinReward, RewardsRoundToFiftiesWithHalvesToEven) {
  struct Case {
    int coins, rounded;
  };
  // 725 is 14.5 fifties and goes to 14, giving 700; 775 is 15.5 and goes to 16, giving 800.
  for (const Case& c : std::vector<Case>{
           {725, 700}, {775, 800}, {724, 700}, {726, 750}, {675, 700}, {625, 600}, {1125, 1100}, {1175, 1200}}) {
    SCOPED_TRACE(c.coins);
    EXPECT_EQ(CurrencyService::RoundCoinReward(c.coins), c.rounded);
  }
}

TEST(CoinReward, TheFirstLevelsAreFixedAndLaterOnesStayWithinTheirBandsOffset) {
  engine::testing::Harness harness;
  auto* currency = engine::GameObject::Create("Currency")->AddComponent<CurrencyService>();
  EXPECT_EQ(currency->GetCoinRewardForLevel(1), 500);
  for (int level : {-3, 0, 2, 3}) EXPECT_EQ(currency->GetCoinRewardForLevel(level), 700) << level;
  for (int level : {4, 20, 299, 300, 1600}) {
    std::set<int> seen;
    // Each outer fifty takes about an eighth of the offsets, so with even draws 200 tries
    // practically never miss one.
    for (int i = 0; i < 200; ++i) seen.insert(currency->GetCoinRewardForLevel(level));
    const int base = CurrencyService::CoinRewardBase(level);
    for (int coins : seen) {
      EXPECT_EQ(coins % 50, 0) << level;
      EXPECT_GE(coins, base - 100) << level;
      EXPECT_LE(coins, base + 100) << level;
    }
    // Base plus an offset in [-100, 99]: the five fifties around the base all occur.
    EXPECT_EQ(seen, (std::set<int>{base - 100, base - 50, base, base + 50, base + 100})) << level;
  }
}

}  // namespace
}  // namespace Quenzo
