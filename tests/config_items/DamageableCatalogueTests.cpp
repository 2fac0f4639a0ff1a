/*
 * Checks the lookups over bricks, enemies, hittables, states and spawnables, and what happens when
 * an asset cannot be read. The DamageableCatalogue tests share one catalogue built from temporary
 * JSON files, in which entries refer to their configurations by resource name; other tests fill
 * their objects directly or write files of their own. Many expectations count log lines as well as
 * results, because some lookups report a miss and others stay silent.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TempContent.h"
#include "config/AllDamageablesConfig.h"
#include "config/AllDamagebleStatesConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/BrickConfig.h"
#include "config/BrickStacksConfig.h"
#include "config/ConfigAssets.h"
#include "config/EnemyConfig.h"
#include "engine/core/Log.h"
#include "foundation/QuenzoRandom.h"

namespace Quenzo {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using nlohmann::json;

// The entries are chosen for their edge cases: the ID "shared" belongs to both a brick and an
// enemy, "metal" is not marked as a standard brick and stands between two that are, and the first
// enemy has no configuration.
class DamageableCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    content.Write("b/shared", {{"ID", "shared"}, {"IsStandardBrick", true}});
    content.Write("b/wood", {{"ID", "wood"}, {"IsStandardBrick", true}});
    content.Write("b/metal", {{"ID", "metal"}, {"CanTakeDamage", false}});
    content.Write("e/shared", {{"ID", "shared"}});
    content.Write("e/bat", {{"ID", "bat"}, {"BaseHealth", 4}});
    content.Write("h/crate", {{"ID", "crate"}});
    content.Write("AllDamageables",
                  {{"AllBricks",
                    {{{"Prefab", "Brick-shared"}, {"BrickConfig", "b/shared"}},
                     {{"Prefab", "Brick-metal"}, {"BrickConfig", "b/metal"}},
                     {{"Prefab", "Brick-wood"}, {"BrickConfig", "b/wood"}}}},
                   {"AllEnemies",
                    {{{"Prefab", "Enemy-unconfigured"}},
                     {{"Prefab", "Enemy-shared"}, {"EnemyConfig", "e/shared"}},
                     {{"Prefab", "Enemy-bat"}, {"EnemyConfig", "e/bat"}}}},
                   {"EnemyBatPrefab", {{"Prefab", "Enemy-bat"}, {"EnemyConfig", "e/bat"}}},
                   {"AllHittables", {{{"Prefab", "Hittable-crate"}, {"HittableConfig", "h/crate"}}}}});
    // Loading has to be silent, even with an enemy entry that names no configuration. The lines
    // are checked before Init, so what Init might log is not covered.
    LogCapture log;
    catalogue = LoadConfigAsset<AllDamageablesConfig>("AllDamageables");
    ASSERT_NE(catalogue, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Dump();
    catalogue->Init();
  }
  TempContent content;
  std::shared_ptr<AllDamageablesConfig> catalogue;
};

// Init gathers the marked bricks and leaves out metal, so wood moves from third in the list to
// second here.
TEST_F(DamageableCatalogue, InitKeepsTheStandardBricksInListOrder) {
  ASSERT_EQ(catalogue->StandardBricks.size(), 2u);
  EXPECT_EQ(catalogue->StandardBricks[0]->ID, "shared");
  EXPECT_EQ(catalogue->StandardBricks[1]->ID, "wood");
  EXPECT_TRUE(catalogue->IsStandardBrick("wood"));
  EXPECT_FALSE(catalogue->IsStandardBrick("metal"));
}

// The entry without a configuration comes first in the list, so a search for "bat" has to step
// over it before it can compare IDs.
TEST_F(DamageableCatalogue, EnemiesWithoutAConfigurationArePassedOver) {
  EXPECT_EQ(catalogue->GetEnemyFromID("bat")->Prefab.name, "Enemy-bat");
  // This compares pointers: EnemyBatPrefab and the list entry both name e/bat and have to share
  // one loaded object.
  EXPECT_EQ(catalogue->EnemyBatPrefab.EnemyConfig, catalogue->GetEnemyFromID("bat")->EnemyConfig)
      << "one resource name is one configuration";
  LogCapture log;
  EXPECT_EQ(catalogue->GetEnemyFromID("ogre"), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Enemy can not be found with ID 'ogre'"));
}

// Bricks take precedence over enemies, so "shared" gives Brick-shared, and an enemy is found when
// no brick has the ID.
TEST_F(DamageableCatalogue, ADamageableIdUsedByABrickAndAnEnemyGivesTheBrick) {
  EXPECT_EQ(catalogue->GetDamagableFromID("shared")->Prefab.name, "Brick-shared");
  EXPECT_EQ(catalogue->GetDamagableFromID("bat")->Prefab.name, "Enemy-bat");
  LogCapture log;
  EXPECT_EQ(catalogue->GetDamagableFromID("nothing"), nullptr);
  EXPECT_EQ(catalogue->GetBrickPrefabFromID("nothing"), nullptr);
  EXPECT_EQ(catalogue->GetHittableFromID("nothing"), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "ID not matching a damagable!"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "No brick with the ID 'nothing' can be found"));
  // Three misses leave two lines. The combined lookup therefore adds just its own message, without
  // one from a brick or enemy search beneath it.
  EXPECT_EQ(log.Lines().size(), 2u) << "the hittable lookup is silent";
  EXPECT_EQ(catalogue->GetHittableFromID("crate")->Prefab.name, "Hittable-crate");
}

// Bricks are ordered by PositionY from low to high, and equal heights keep their order in the
// file. Written as wood 2, shared 0, metal 0, shared 1, they come out as shared, metal, shared,
// wood.
TEST_F(DamageableCatalogue, AFormationListsItsBricksBottomRowFirstKeepingRowOrder) {
  json bricks = json::array();
  for (auto [id, y] : std::vector<std::pair<std::string, int>>{{"wood", 2}, {"shared", 0}, {"metal", 0}, {"shared", 1}})
    bricks.push_back({{"ID", id}, {"PositionX", 0}, {"PositionY", y}, {"PositionZ", 0}});
  content.Write("f/stack", {{"UniqueID", "stack"}, {"JSON", {{"LevelSectionData", {{"BrickData", bricks}}}}}});
  content.Write("Stacks", {{"Formations", {"f/stack"}}});
  auto stacks = LoadConfigAsset<BrickStacksConfig>("Stacks");
  ASSERT_NE(stacks, nullptr);
  stacks->Init();
  // Two generators with the same seed give the same sequence. The replay makes one Range draw by
  // hand, so the next values agree only if choosing the formation moved the first generator on by
  // just as much.
  QuenzoRandom random(8), replay(8);
  auto list = stacks->GetRandomFormationAsList(random, *catalogue);
  std::vector<std::string> ids;
  for (const auto& brick : list) ids.push_back(brick->ID);
  EXPECT_EQ(ids, (std::vector<std::string>{"shared", "metal", "shared", "wood"}));
  replay.Range(0, 1);
  EXPECT_EQ(random.Value(), replay.Value()) << "a single formation still takes its draw";
}

// Both entries are for Fire, so comparing addresses shows which one was found. The result points
// into the vector and would not survive a resize.
TEST(StateConfigs, TheFirstConfigurationOfAStateIsFoundAndAMissNamesTheState) {
  AllDamagebleStatesConfig states;
  states.AllDamageableStates.resize(2);
  states.AllDamageableStates[0].StateType = StateType::Fire;
  states.AllDamageableStates[1].StateType = StateType::Fire;
  states.AllDamageableStates[1].DoesDamage = false;
  EXPECT_EQ(states.GetDamagebleStateConfig(StateType::Fire), &states.AllDamageableStates[0]);
  LogCapture log;
  EXPECT_EQ(states.GetDamagebleStateConfig(StateType::IceCubed), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Could not find state config for the type IceCubed"));
}

// The first "tree" has no template and is passed over for Tree-B, while the "pot" is returned
// although it has none. Callers of the breakable lookup therefore can't take a template for
// granted.
TEST(Spawnables, LookupsSkipEntriesWithoutATemplateWhereTheySayTheyDo) {
  AllSpawnablesConfig spawnables;
  spawnables.AllPrefabs = {{"tree", {}}, {"tree", {"Tree-B"}}};
  spawnables.AllBreakables = {{"pot", {}}};
  EXPECT_EQ(spawnables.GetSpawnablePrefabFromID("tree")->Prefab.name, "Tree-B");
  EXPECT_NE(spawnables.GetBreakableFromID("pot"), nullptr) << "breakables compare every entry";
  LogCapture log;
  EXPECT_EQ(spawnables.GetSpawnablePrefabFromID("rock"), nullptr);
  EXPECT_EQ(spawnables.GetTeleportGateFromID("gate"), nullptr);
  EXPECT_EQ(spawnables.GetGenericBuildableFromID("bridge"), nullptr);
  EXPECT_TRUE(log.Has(LogLevel::Error, "No SpawnablePrefab with the ID 'rock' could be found"));
  EXPECT_TRUE(log.Has(LogLevel::Error, "No Teleport Gate with ID 'gate' found"));
  // Three misses leave two lines: the generic buildable lookup returns null without a message.
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(BrickFlags, EnvironmentFlagsAreWrittenAsNames) {
  TempContent content;
  content.Write("angled", {{"ID", "a"}, {"Type", "Enviroment"}, {"EnviromentBrickType", {"Solid", "Angled"}}});
  content.Write("hole", {{"ID", "h"}, {"Type", "Enviroment"}, {"EnviromentBrickType", {"Hole"}}});
  auto angled = LoadConfigAsset<BrickConfig>("angled");
  auto hole = LoadConfigAsset<BrickConfig>("hole");
  // The names in the file are combined into one mask, so Solid and Angled together read as 12, and
  // HasEnviromentFlag tests for one flag within it.
  EXPECT_EQ(angled->EnviromentBrickType, 12);
  EXPECT_TRUE(angled->HasEnviromentFlag(EnviromentBrickType::Angled));
  EXPECT_TRUE(angled->ShowEnviromentBrickType());
  EXPECT_FALSE(angled->ShowEnviromentHoleType());
  EXPECT_TRUE(hole->ShowEnviromentHoleType());
}

// Each of the first three entries fails in its own way: a wrong field type, text that is not JSON
// and a file that does not exist. Each logs one error, and the list still loads.
TEST(ConfigurationFaults, AMalformedAssetNamesTheFileAndTheFaultAndTheRestLoads) {
  TempContent content;
  content.Write("good", {{"ID", "good"}});
  content.Write("bad", {{"ID", "bad"}, {"MaxHealth", "lots"}});
  content.WriteText("broken.json", "{ \"ID\": ");
  content.Write("list", {{"AllBricks",
                          {{{"Prefab", "A"}, {"BrickConfig", "bad"}},
                           {{"Prefab", "B"}, {"BrickConfig", "broken"}},
                           {{"Prefab", "C"}, {"BrickConfig", "missing"}},
                           {{"Prefab", "D"}, {"BrickConfig", "good"}}}}});
  LogCapture log;
  auto catalogue = LoadConfigAsset<AllDamageablesConfig>("list");
  ASSERT_NE(catalogue, nullptr);
  // Entries whose configuration failed keep their place, so "good" stays at index 3. The assertion
  // guards that index.
  ASSERT_EQ(catalogue->AllBricks.size(), 4u);
  EXPECT_EQ(catalogue->AllBricks[3].BrickConfig->ID, "good");
  EXPECT_EQ(log.Count(LogLevel::Error), 3) << log.Dump();
  EXPECT_TRUE(log.Contains((content.Root() / "bad.json").string()));
  EXPECT_TRUE(log.Contains("field 'MaxHealth'"));
  EXPECT_TRUE(log.Contains((content.Root() / "broken.json").string()));
  EXPECT_TRUE(log.Contains("'missing'"));
  log.Clear();
  // The search has to get past the three entries that failed to load before it reaches D.
  EXPECT_EQ(catalogue->GetBrickPrefabFromID("good")->Prefab.name, "D");
}

}  // namespace
}  // namespace Quenzo
