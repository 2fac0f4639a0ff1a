// A brick kind added from outside the game's own list (the tests' GlassBrick) is built by the
// game's brick templates and section loading like the shipped kinds, and its record field
// reaches the brick.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "MainSceneFixture.h"
#include "config/ABGroups.h"
#include "config/AllDamageablesConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "level/objects/Brick.h"
#include "level/objects/BrickKindFields.h"
#include "level/objects/BrickKinds.h"
#include "level/sections/LevelSectionData.h"
#include "shell/GameScenes.h"
#include "shell/kinds/GlassBrick.h"

namespace ShellTest {

using namespace Quenzo;

class BrickKindPath : public MainSceneFixture {
 protected:
  // The catalogue gets a "glass" brick whose template is built with the GlassBrick kind, after
  // the content is loaded and before the scene is: then the scene is opened as the fixture does.
  void OpenWithGlass(const std::vector<BrickAt>& bricks) {
    RegisterGlassBrick();
    RegisterBrickTemplate("Brick-test-glass", "GlassBrick", {1, 1, 1});
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    ABGroups::SetCohortProvider(nullptr);
    auto* catalogue = ConfigFinder::Damageables();
    ASSERT_NE(catalogue, nullptr);
    auto config = std::make_shared<BrickConfig>();
    config->ID = "glass";
    DamageablePrefab glass;
    glass.Prefab.name = "Brick-test-glass";
    glass.BrickConfig = config;
    catalogue->AllBricks.push_back(glass);

    nlohmann::json list = nlohmann::json::array();
    for (const auto& b : bricks)
      list.push_back(
          {{"ID", b.id}, {"Health", b.health}, {"HealthMultiplier", 1}, {"PositionX", b.x}, {"PositionZ", b.z}});
    const nlohmann::json record = {{"UniqueID", "test-battle"},  {"GridSize", {{"x", 9}, {"y", 14}}},
                                   {"IsBattle", true},           {"AimingTriggerZPosition", 3},
                                   {"AttackPlayerZoneDepth", 3}, {"DamageableEnterSectionOffset", 1},
                                   {"BrickData", list}};
    recordPath = (std::filesystem::temp_directory_path() /
                  ("quenzo-shell-glass-section-" + std::to_string(::getpid()) + ".json"))
                     .string();
    std::ofstream(recordPath) << record.dump(2);
    RegisterGameScenes();
    MainSceneOptions options;
    options.section = recordPath;
    options.balls = 3;
    SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("MainScene");
  }
};

TEST_F(BrickKindPath, TheGameBuildsATestKindNamedByItsTemplateAndTheShippedKindsBeside) {
  OpenWithGlass({{"glass", 4, 8, 10}, {"brick-standard", 2, 8, 10}});
  harness.Step(5);
  Brick* glass = BrickAtCell(4, 8);
  ASSERT_NE(glass, nullptr) << harness.log().Dump();
  EXPECT_EQ(typeid(*glass), typeid(GlassBrick));
  EXPECT_EQ(static_cast<GlassBrick*>(glass)->_shards, 3) << "no field in the record: the kind's default";
  Brick* plain = BrickAtCell(2, 8);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(typeid(*plain), typeid(Brick));

  // The kind writes its own field into its bricks' records only.
  static_cast<GlassBrick*>(glass)->_shards = 1;
  const std::string glassRecord = BrickData(*glass).ToJson();
  EXPECT_NE(glassRecord.find("\"GlassBrickShards\": 1"), std::string::npos) << glassRecord;
  EXPECT_EQ(BrickData(*plain).ToJson().find("GlassBrickShards"), std::string::npos);
  // And reads it back from a record text.
  auto read = BrickData::FromJson(glassRecord);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(BrickKinds::FieldsOf<GlassBrick::Record>(*read).GlassBrickShards, 1);
  EXPECT_EQ(read->ToJson(), glassRecord);
}

}  // namespace ShellTest
