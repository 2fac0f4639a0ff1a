/*
 * Checks the configs behind what the player sees: tips, prices, flags, surface patterns, health
 * bars, colours and visuals. Most tests fill a config object by hand and call its lookups; the
 * ones that load assets or set a cohort create a ConfigTestContent first. Many lookups fall back
 * to a default entry when nothing matches, and the captured log shows which of them also report
 * it.
 */
#include <gtest/gtest.h>

#include <set>

#include "ConfigTestContent.h"
#include "config/ConfigAssets.h"
#include "config/ConfigFinder.h"
#include "config/EnviromentPropsConfig.h"
#include "config/EnviromentSurfaceConfig.h"
#include "config/FlagsConfig.h"
#include "config/GameConfig.h"
#include "config/GraphicsConfig.h"
#include "config/HealthBarConfig.h"
#include "config/HitPointUIConfig.h"
#include "config/LoadingScreenConfig.h"
#include "config/MonetizationConfig.h"
#include "config/UIColorConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {
namespace {

using engine::LogLevel;
using testing::ConfigTestContent;

TEST(LoadingScreenTips, EachTipOnceBeforeAnyRepeats) {
  LoadingScreenConfig config;
  config.LoadingScreenTips = {"a", "b", "c"};
  config.LoadingScreenTipsNewMeta = {"new"};
  for (int round = 0; round < 3; ++round) {
    std::set<std::string> seen;
    // The set drops repeats, so holding all three tips after three draws means each came up
    // exactly once. Three rounds show that this still holds after the list has been used up.
    for (int i = 0; i < 3; ++i) seen.insert(config.GetNewLoadingScreenTip(nullptr));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"})) << "round " << round;
  }
}

TEST(LoadingScreenTips, NewMetaModeReadsItsOwnList) {
  // Has to come before SetCohort, because its constructor resets the A/B sources and would wipe
  // the cohort. Its destructor resets them again for the next test.
  ConfigTestContent content;
  testing::SetCohort("NewMetaAB");
  GameConfig game;
  LoadingScreenConfig config;
  config.LoadingScreenTips = {"a"};
  config.LoadingScreenTipsNewMeta = {"new"};
  EXPECT_EQ(config.GetNewLoadingScreenTip(&game), "new");
}

TEST(LoadingScreenTips, RepeatedOrMissingTipsNeverFail) {
  engine::LogCapture log;
  LoadingScreenConfig config;
  EXPECT_EQ(config.GetNewLoadingScreenTip(nullptr), "");
  EXPECT_TRUE(log.Has(LogLevel::Warning, "[LoadingScreenConfig] No loading screen tips set up"));
  config.LoadingScreenTips = {"same", "same", "other"};
  // With 'same' listed twice there are fewer distinct tips than entries. Twenty draws go well past
  // the length of the list and must still give a tip each time.
  for (int i = 0; i < 20; ++i) EXPECT_FALSE(config.GetNewLoadingScreenTip(nullptr).empty());
}

TEST(SuperReviveCost, PriceIndexIsClampedToTheList) {
  engine::LogCapture log;
  MonetizationConfig config;
  config.SuperReviveCosts = {10, 20, 40};
  EXPECT_EQ(config.GetSuperReviveCost(0), 10);
  EXPECT_EQ(config.GetSuperReviveCost(1), 20);
  // Index 5 is cut back to the last entry, index 2, and -3 is raised to 0. Neither counts as an
  // error.
  EXPECT_EQ(config.GetSuperReviveCost(5), 40);
  EXPECT_EQ(config.GetSuperReviveCost(-3), 10);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  config.SuperReviveCosts.clear();
  // With no prices there is nothing to clamp to, so the result is 0 and an error is logged. A cost
  // of 0 can therefore mean a list that was not set up.
  EXPECT_EQ(config.GetSuperReviveCost(0), 0);
  EXPECT_TRUE(log.Has(LogLevel::Error, "[MonetizationConfig] No super revive costs set up"));
}

TEST(Flags, LanguageCodesMapExactlyToCountries) {
  engine::LogCapture log;
  FlagsConfig config;
  config.Flags = {{"GB", "flag-gb"}, {"FR", "flag-fr"}, {"JP", "flag-jp"}};
  config.UnknownFlag = "flag-unknown";
  EXPECT_EQ(config.GetFlag("GB"), "flag-gb");
  // A country without a flag falls back silently, as the error count further down confirms.
  EXPECT_EQ(config.GetFlag("DE"), "flag-unknown");
  EXPECT_EQ(config.GetFlagFromLanguageCode("en"), "flag-gb");
  EXPECT_EQ(config.GetFlagFromLanguageCode("fr-FR"), "flag-fr");
  EXPECT_EQ(config.GetFlagFromLanguageCode("ja"), "flag-jp");
  EXPECT_EQ(config.GetFlagFromLanguageCode("de"), "flag-unknown");  // in the table, no flag set
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // Near misses of real codes: another region, no region, other case, empty. This lookup logs each
  // one as well as falling back; the log is cleared per code so that an earlier line cannot
  // satisfy the check.
  for (const char* code : {"en-US", "fr", "EN", ""}) {
    log.Clear();
    EXPECT_EQ(config.GetFlagFromI2Language(code), "flag-unknown") << code;
    EXPECT_TRUE(log.Has(LogLevel::Error, std::string("No country code found for i2language '") + code + "'"));
  }
}

TEST(EnviromentMesh, QuarterTurnsSwapRowsAndColumnsAndFourMakeAWhole) {
  using T = EnviromentBrickType;
  EnviromentMeshConfig mesh;
  // Two rows of three cells, so a turn that forgets to swap the dimensions shows at once.
  mesh.CellPattern = {{T::Free, T::Solid, T::Hole}, {T::Angled, T::LiquidFlow, T::Solid}};
  mesh.GenerateRotatedPatterns();
  // Cell (i, k) of a turn is the old cell (k, C - 1 - i).
  EnviromentCellPattern expected90 = {{T::Hole, T::Solid}, {T::Solid, T::LiquidFlow}, {T::Free, T::Angled}};
  // With C = 3, new cell (0, 0) is old (0, 2), Hole, and new cell (2, 1) is old (1, 0), Angled.
  EXPECT_EQ(mesh.CellPattern90, expected90);
  EXPECT_EQ(mesh.CellPattern180.size(), 2u);
  EXPECT_EQ(mesh.CellPattern270.size(), 3u);
  // A fourth quarter turn must give back the starting pattern, which checks every cell of the 270
  // degree one.
  EXPECT_EQ(EnviromentMeshConfig::RotateQuarter(mesh.CellPattern270), mesh.CellPattern);
  // A pattern without rows has no first row to take a width from, so it has to come back empty.
  EXPECT_TRUE(EnviromentMeshConfig::RotateQuarter({}).empty());
}

TEST(HitPointMaterials, AKindWithoutAMaterialFallsBackWithALine) {
  engine::LogCapture log;
  HitPointUIConfig config;
  config.defaultMaterial = "plain";
  config._hitPointsMaterials[DamageType::Fire] = "hot";
  EXPECT_EQ(config.GetHitPointMaterial(DamageType::Fire), "hot");
  // Poison has no entry in the map, so the default is returned and the gap is logged.
  EXPECT_EQ(config.GetHitPointMaterial(DamageType::Poison), "plain");
  EXPECT_TRUE(log.Has(LogLevel::Error, "No hitpoint Material set up for state typePoison")) << log.Dump();
}

TEST(HealthBars, EveryKindWithoutItsOwnBarGetsTheStandardOne) {
  HealthBarConfig config;
  config._standardHealthBar.name = "std";
  config._standardShieldHealthBar.name = "shield";
  config._bossStandardHealthBar.name = "boss";
  config._bossShieldHealthBar.name = "bossShield";
  EXPECT_EQ(config.GetHealthBarUIFromType(HealthBarType::None).name, "std");
  EXPECT_EQ(config.GetHealthBarUIFromType(HealthBarType::Standard).name, "std");
  EXPECT_EQ(config.GetHealthBarUIFromType(HealthBarType::StandardShield).name, "shield");
  EXPECT_EQ(config.GetHealthBarUIFromType(HealthBarType::Boss).name, "boss");
  EXPECT_EQ(config.GetHealthBarUIFromType(HealthBarType::BossShield).name, "bossShield");
  // A number outside the known kinds also ends at the standard bar, so the lookup has an answer
  // for it.
  EXPECT_EQ(config.GetHealthBarUIFromType(static_cast<HealthBarType>(9)).name, "std");
}

TEST(UIColors, RefreshTellsOnlyWhenSomeoneListens) {
  UIColorConfig config;
  config.Refresh();
  int told = 0;
  auto connection = config.UpdateUIVisuals.Subscribe([&] { ++told; });
  config.Refresh();
  // The Refresh before the subscription is not delivered afterwards, so the count is 1 and not 2.
  EXPECT_EQ(told, 1);
}

TEST(PresentationAssets, NewAssetsTakeTheirDefaultsAndVisualsShareOneObjectPerName) {
  engine::LogCapture log;
  ConfigTestContent content;
  // The '$type' entry decides which class is built. That is why the same file can be loaded below
  // as VisualsConfig and as GraphicsConfig and give one object.
  content.Write("Look", R"({"$type": "VisualsConfig", "ID": "woods", "FogEnd": 50, "AmbiantColor": [0.1, 0.2, 0.3],
                            "OverworldGraphicsConfig": "Plain"})");
  content.Write("Plain", R"({})");
  content.Write("Props", R"({"PropConfigs": [{"PropPrefab": "Tree", "Scale": [1, 2]}, {}]})");
  content.Write("Mesh", R"({"Name": "Edge", "CellPattern": [["Solid", "Free"], ["Hole"]]})");
  content.Write("Surface", R"({"HoleMeshes": ["Nowhere"]})");

  auto look = LoadConfigAsset<VisualsConfig>("Look");
  ASSERT_NE(look, nullptr) << log.Dump();
  EXPECT_EQ(look->ID, "woods");
  EXPECT_EQ(look->FogEnd, 50);
  // Not in the file, so this is the default; FogEnd above shows a written value replacing its own.
  EXPECT_EQ(look->FogStart, 30);
  EXPECT_EQ(look->AmbiantColor, engine::Color(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(look->LightDirection, engine::Vector3(120, 100, 10));
  EXPECT_EQ(LoadConfigAsset<GraphicsConfig>("Look"), look);
  // A reference by name inside an asset resolves to the same object as a direct load of that name.
  EXPECT_EQ(look->OverworldGraphicsConfig, LoadConfigAsset<GraphicsConfig>("Plain"));
  EXPECT_EQ(LoadConfigAsset<VisualsConfig>("Plain"), nullptr);  // a plain graphics asset is no look
  log.Clear();

  auto props = LoadConfigAsset<EnviromentPropsConfig>("Props");
  ASSERT_EQ(props->PropConfigs.size(), 2u);
  EXPECT_EQ(props->PropConfigs[0].PropPrefab.name, "Tree");
  EXPECT_EQ(props->PropConfigs[0].Scale, engine::Vector2(1, 2));
  // The second entry is an empty object, which still makes a prop, filled with defaults.
  EXPECT_EQ(props->PropConfigs[1].Frequency, 0.1f);
  EXPECT_EQ(props->PropConfigs[1].VisableRange, engine::Vector2(2, 10));

  // The rows have two cells and one cell. An uneven pattern makes the whole asset null instead of
  // being padded.
  EXPECT_EQ(LoadConfigAsset<EnviromentMeshConfig>("Mesh"), nullptr);
  EXPECT_TRUE(log.Contains("every row needs the same number of cells")) << log.Dump();

  auto surface = LoadConfigAsset<EnviromentSurfaceConfig>("Surface");
  ASSERT_NE(surface, nullptr);
  ASSERT_EQ(surface->HoleMeshes.size(), 1u);
  // A mesh that cannot be found keeps its place in the list as null, so users of the list have to
  // check each entry.
  EXPECT_EQ(surface->HoleMeshes[0], nullptr);
  EXPECT_EQ(surface->GroundDistanceFieldFalloff, 5);
  EXPECT_TRUE(log.Contains("No asset named 'Nowhere'")) << log.Dump();
}

}  // namespace
}  // namespace Quenzo
