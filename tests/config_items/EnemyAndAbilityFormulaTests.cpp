/*
 * Checks the arithmetic behind enemy levels, health and attack, and behind the extra-ball
 * allowance and prices. The objects keep their defaults except where a test sets a field, so
 * changing a default changes the expected numbers.
 */
#include <gtest/gtest.h>

#include "config/ConfigJson.h"
#include "config/EnemyConfig.h"
#include "config/GameConfig.h"
#include "config/PlayerLoadoutBoosterConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// The level is (health - 5) / 2 with the fraction dropped: 15 gives 5 and 8 gives 1. Health 3
// would give -1 and is raised to 1. An increase of 0 gives level 1 instead of dividing by zero.
TEST(EnemyFormulas, LevelFromHealthDividesTowardZeroAndIsAtLeastOne) {
  EnemyConfig enemy;  // base health 5, +2 per level
  struct Case {
    int health, level;
  };
  for (const auto& c : {Case{15, 5}, Case{6, 1}, Case{8, 1}, Case{3, 1}, Case{9, 2}, Case{105, 50}})
    EXPECT_EQ(enemy.GetLevelFromHealth(c.health), c.level) << "health " << c.health;
  enemy.HealthIncreasePerLevel = 0;
  EXPECT_EQ(enemy.GetLevelFromHealth(500), 1);
}

// Level 1 has the base health and each further level adds the increase: level 4 is 5 + 3 * 2 = 11.
TEST(EnemyFormulas, HealthAndAttackByLevel) {
  EnemyConfig enemy;
  EXPECT_EQ(enemy.StartingHealthForLevel(1), 5);
  EXPECT_EQ(enemy.StartingHealthForLevel(4), 11);
  EXPECT_FLOAT_EQ(enemy.GetAttackMultuplierForLevel(1), 1.0f);
  EXPECT_EQ(enemy.GetAttackValueForLevel(3), 8.5f) << "exact in single precision";
  EXPECT_EQ(enemy.GetAttackValueForLevel(3), 1.7f * 5.0f);
  // From 2^24 on, floats are 2 apart. Level 4 would be 16777219, halfway between two floats, and
  // goes to 16777220.
  enemy.BaseHealth = 16777216;
  enemy.HealthIncreasePerLevel = 1;
  EXPECT_EQ(enemy.StartingHealthForLevel(2), 16777216) << "16777217 has no float; ties go to even";
  EXPECT_EQ(enemy.StartingHealthForLevel(4), 16777220);
}

// With a ratio of 1.75, quest 3 gives 4.75, cut to 4; quest 40 would give 41 and is held at 30.
TEST(LoadoutBooster, TheAllowanceIsTheRatioAddedToTheQuestNumberCappedByTheBallLimit) {
  GameConfig game;
  PlayerLoadoutBoosterConfig booster;
  booster.Init(&game);
  EXPECT_EQ(booster.GetMaxPotentialExtraBallLevel(3), 3);
  booster.ExtraBallsRedemtionAllowancePerQuestRatio = 1.75f;
  EXPECT_EQ(booster.GetMaxPotentialExtraBallLevel(3), 4);
  EXPECT_EQ(booster.GetMaxPotentialExtraBallLevel(40), 30);
}

// Unlike card costs, prices are not clamped: levels 0 and 3 lie outside the two entries and give
// 0.
TEST(LoadoutBooster, PricesOutsideTheListCostNothingWithAnError) {
  PlayerLoadoutBoosterConfig booster;
  booster.SetExtraBallCostsPerLevelFromCommaString("100,,250,abc");
  EXPECT_EQ(booster.ExtraBallCostsPerLevel, (std::vector<int>{100, 250}));
  EXPECT_EQ(booster.GetMaxPossibleLevel(), 2);
  EXPECT_EQ(booster.GetExtraBallCostForLevel(2), 250);
  LogCapture log;
  EXPECT_EQ(booster.GetExtraBallCostForLevel(0), 0);
  EXPECT_EQ(booster.GetExtraBallCostForLevel(3), 0);
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Invalid level for extra ball cost"));
}

}  // namespace
}  // namespace Quenzo
