/*
 * Writes small catalogue files into a throw-away content folder, asks ConfigFinder::Instance() for
 * the root object and checks which catalogues it holds and what was logged. The root asset maps
 * field names to asset names, and a catalogue that cannot be loaded leaves its accessor null while
 * the others stay usable. Instance() keeps a successful load between calls, and a Write makes the
 * next call load again, so content has to be written before the finder is asked for.
 */
#include <gtest/gtest.h>

#include "ConfigTestContent.h"
#include "config/ConfigFinder.h"
#include "config/FlagsConfig.h"
#include "config/GameConfig.h"
#include "config/MonetizationConfig.h"
#include "config/PrefabsConfig.h"
#include "config/UIColorConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {
namespace {

using engine::LogLevel;
using testing::ConfigTestContent;

TEST(ConfigFinderLoading, BadCataloguesAreReportedByFileAndFaultWhileTheRestLoad) {
  engine::LogCapture log;
  ConfigTestContent content;
  content.Write("ConfigFinder", R"({"_gameConfig": "GameConfig", "_prefabsConfig": "NoSuchPrefabs",
      "_flagsConfig": "Flags", "_monetizationConfig": "Money", "_uiColorConfig": "Colors"})");
  content.Write("GameConfig", R"({"TurnBased": true})");
  // Cut off after a comma, so the parser itself fails. The next file is valid JSON whose field has
  // the wrong type, which is reported by another message.
  content.Write("Flags", R"({"Flags": {"GB": "gb"}, )");
  content.Write("Money", R"({"SuperReviveCosts": "ten"})");
  content.Write("Colors", R"({"PrimaryColor": [1, 0, 0]})");

  auto* finder = ConfigFinder::Instance();
  ASSERT_NE(finder, nullptr) << log.Dump();
  EXPECT_TRUE(finder->GameConfig()->TurnBased);
  EXPECT_EQ(finder->UIColorConfig()->PrimaryColor, engine::Color(1, 0, 0, 1));
  EXPECT_EQ(finder->PrefabsConfig(), nullptr);
  EXPECT_EQ(finder->FlagsConfig(), nullptr);
  EXPECT_EQ(finder->MonetizationConfig(), nullptr);

  auto path = [&](const char* name) { return (content.Root() / (std::string(name) + ".json")).string(); };
  EXPECT_TRUE(log.Contains("No asset named 'NoSuchPrefabs'")) << log.Dump();
  EXPECT_TRUE(log.Contains("Malformed JSON in '" + path("Flags") + "'")) << log.Dump();
  EXPECT_TRUE(log.Contains("Cannot read 'Money' (" + path("Money") + "): field 'SuperReviveCosts'")) << log.Dump();
  // One error each for the missing asset, the malformed file and the wrong field type: a fault is
  // not reported a second time by the root.
  EXPECT_EQ(log.Count(LogLevel::Error), 3) << log.Dump();
}

TEST(ConfigFinderLoading, TheRootIsLoadedOnceAndAgainOnlyAfterTheEngineDroppedIt) {
  engine::LogCapture log;
  ConfigTestContent content;
  content.Write("ConfigFinder", R"({"_gameConfig": "GameConfig"})");
  content.Write("GameConfig", R"({"Gravity": 7})");
  auto* first = ConfigFinder::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ConfigFinder::Instance(), first);
  EXPECT_EQ(first->GameConfig()->Gravity, 7);

  content.Write("GameConfig", R"({"Gravity": 8})");  // drops the engine's cache
  auto* second = ConfigFinder::Instance();
  // From here only `second` is used, since the reload may have replaced the object behind `first`.
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GameConfig()->Gravity, 8);
}

TEST(ConfigFinderLoading, AMissingRootIsNullAndTriedAgainOnEveryAccess) {
  engine::LogCapture log;
  ConfigTestContent content;
  EXPECT_EQ(ConfigFinder::Instance(), nullptr);
  EXPECT_EQ(ConfigFinder::Instance(), nullptr);
  // Two calls give two errors, so a failed load is not remembered. That is what lets the call
  // after the Write below succeed.
  EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Dump();
  content.Write("ConfigFinder", "{}");
  EXPECT_NE(ConfigFinder::Instance(), nullptr);
}

TEST(ConfigFinderLoading, CataloguesLoadingLaterSeeTheOnesAbove) {
  engine::LogCapture log;
  ConfigTestContent content;
  content.Write("ConfigFinder", R"({"_gameConfig": "GameConfig", "_prefabsConfig": "Prefabs"})");
  content.Write("GameConfig", "{}");
  content.Write("Prefabs", "{}");
  // Nothing inside the root's own load may load the root again.
  auto* finder = ConfigFinder::Instance();
  ASSERT_NE(finder, nullptr);
  EXPECT_NE(finder->PrefabsConfig(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST(ConfigFinderLoading, CataloguesNotBuiltYetAreKeptByName) {
  ConfigTestContent content;
  content.Write("ConfigFinder", R"({"_gameConfig": "GameConfig", "_wheelOfFortuneConfig": "Wheel",
                                    "_localQuenzoTitleData": "TitleData"})");
  content.Write("GameConfig", "{}");
  auto* finder = ConfigFinder::Instance();
  ASSERT_NE(finder, nullptr);
  // No asset called 'Wheel' or 'TitleData' was written. The finder hands back the name as text and
  // does not try to load it.
  EXPECT_EQ(finder->LazyCatalogueNames().at("_wheelOfFortuneConfig"), "Wheel");
  EXPECT_EQ(finder->LazyCatalogueNames().at("_localQuenzoTitleData"), "TitleData");
  // A field the root asset does not mention gets no entry at all, not an empty name, so a lookup
  // has to allow for a missing key.
  EXPECT_EQ(finder->LazyCatalogueNames().count("_storeConfigControl"), 0u);
}

}  // namespace
}  // namespace Quenzo
