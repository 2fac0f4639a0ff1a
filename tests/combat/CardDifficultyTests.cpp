/*
 * Reads a quest's brick health range while a card service is alive and again after it has been
 * destroyed. The range comes from the game config and is scaled by the multiplier the service
 * holds, so the content and the cohort are set up before the config is first asked for.
 */
#include <gtest/gtest.h>

#include "config/ConfigFinder.h"
#include "config/ConfigTestContent.h"
#include "config/QuestConfig.h"
#include "economy/CardService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"

namespace CombatTest {
namespace {

using Quenzo::testing::ConfigTestContent;
using Quenzo::testing::SetCohort;

// The quest's new-meta brick range read against the game's own card service.
TEST(NewMetaBrickRange, ScalesByTheLiveCardServicesMultiplierAndStopsWhenItIsGone) {
  engine::testing::Harness harness;
  ConfigTestContent content;
  content.Write("ConfigFinder", R"({"_gameConfig": "GameConfig"})");
  content.Write("GameConfig", R"({"NewMetaBrickMin": 10, "NewMetaBrickMax": 18})");
  SetCohort("NewMetaAB");
  ASSERT_NE(Quenzo::ConfigFinder::Instance(), nullptr) << harness.log().Dump();
  Quenzo::QuestConfig quest;

  auto* cards = engine::GameObject::Create("Cards")->AddComponent<Quenzo::CardService>();
  cards->_cachedDifficultyMultiplier = 1.25f;
  // 10 x 1.25 = 12.5 and 18 x 1.25 = 22.5; both halves are dropped.
  EXPECT_EQ(quest.BrickHealthRangeMinEnd(), 12);  // 12.5
  EXPECT_EQ(quest.BrickHealthRangeMaxEnd(), 22);  // 22.5
  EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0) << harness.log().Dump();

  // Destroyed immediately, so the very next query finds no service. The maximum then falls back to
  // the unscaled 18, and that one query logs exactly one error.
  engine::DestroyImmediate(&cards->gameObject());
  EXPECT_EQ(quest.BrickHealthRangeMaxEnd(), 18);
  EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 1) << harness.log().Dump();
  EXPECT_TRUE(harness.log().Contains("has no card service yet")) << harness.log().Dump();
}

}  // namespace
}  // namespace CombatTest
