// A full board of enemies on the walkable grid the game scans: the cells they stand on stay
// the floor's and linked to their neighbours, so each one finds its way.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "config/GameConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyMovementTools.h"
#include "enemies/EnemyTemplates.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "level/LevelFixture.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionPathfinding.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/GridNode.h"
#include "platform/pathfinding/PathfindingSystem.h"
#include "support/battle/LevelContent.h"

using namespace Quenzo;

namespace {

// Gives a null JSON value when the file can't be read, while text that isn't valid JSON throws
// from parse.
nlohmann::json ShippedFile(const std::string& file) {
  const auto text = engine::ReadTextFile(std::filesystem::path(QUENZO_CONTENT_DIR) / file);
  return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

class CrowdedBoard : public LevelTest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // The game's own rules for what blocks a node and what it stands on.
    auto shipped = GameConfig::FromJson(ShippedFile("GameConfig.json"));
    GameConfig* game = ConfigFinder::Instance()->GameConfig();
    // A failed ASSERT here keeps the test body from running, so no test scans the board under
    // other rules. Just the three fields below are taken over from the shipped config.
    ASSERT_TRUE(shipped && game);
    game->PathfindingObstacleMask = shipped->PathfindingObstacleMask;
    game->PathfindingHeightMask = shipped->PathfindingHeightMask;
    game->PathfindingMaxHeightDifferenceForConnection = shipped->PathfindingMaxHeightDifferenceForConnection;
  }
  // Takes the graphs out of the active pathfinding system before the level goes, so the next test
  // doesn't find this one's grid there.
  void TearDown() override {
    for (auto* graph : platform::PathfindingSystem::Active().Graphs())
      platform::PathfindingSystem::Active().RemoveGraph(graph);
    LevelFixture::TearDown();
  }

  // Twenty shipped hiders in the even columns of rows 10 to 13, behind a wall of bricks on
  // row 9 open every third column.
  std::vector<EnemyMovementTools*> BuildCrowd() {
    auto kind = EnemyConfig::FromJson(ShippedFile("enemies/hider.json"));
    kind->BaseHealth = 500;
    LevelTest::WriteContent("graphs/FSM-hider", ShippedFile("graphs/FSM-hider.json"));
    DamageablePrefab entry;
    entry.Prefab.name = "CrowdTest-hider";
    entry.EnemyConfig = kind;
    auto* catalogue = ConfigFinder::Instance()->AllDamageablesConfig();
    catalogue->AllEnemies.insert(catalogue->AllEnemies.begin(), entry);
    RegisterEnemyTemplates(catalogue);
    LevelSectionData record = LevelTest::Record(10, 14);
    record.HasPathfinding = true;
    // Leaves columns 2, 5 and 8 open, the ones with a remainder of 2 when divided by 3.
    for (int x = 0; x < 10; ++x)
      if (x % 3 != 2) record.BrickData.push_back(LevelTest::BrickRecord("standard", x, 0, 9, 500));
    // Four rows times the columns 0, 2, 4, 6 and 8 make twenty, and the odd columns stay free as
    // lanes between them.
    for (int z = 10; z < 14; ++z)
      for (int x = 0; x < 10; x += 2) {
        EnemyData enemy;
        enemy.ID = "hider";
        enemy.GridPosition = {static_cast<float>(x), 0, static_cast<float>(z)};
        record.EnemyData.push_back(enemy);
      }
    // The floor must exist before the grid is scanned. A box one unit high centred at y -1 has its
    // top at -0.5, where enemies of cell height 0 stand, and it reaches one unit past the 10 × 14
    // cells on each side.
    auto* floor = engine::GameObject::Create("Floor");
    floor->AddComponent<engine::BoxCollider>()->SetSize({12, 1, 16});
    floor->transform().SetPosition({4.5f, -1, 6.5f});
    Build(record);
    // Runs after Build, when the enemies already stand on the board, so their bodies are there for
    // the scan to mistake for floor or obstacle.
    if (auto* pathfinding = section->GetComponentInChildren<LevelSectionPathfinding>())
      pathfinding->InitPathfinding(*section);
    harness.Step(3);
    std::vector<EnemyMovementTools*> tools;
    for (const auto& ref : section->Enemies()->EnemiesInsideSection())
      if (auto* enemy = ref.Get())
        if (auto* t = enemy->GetComponent<EnemyMovementTools>()) tools.push_back(t);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and can't be used in a
    // function that has a result; after a timeout the tools come back all the same.
    EXPECT_TRUE(harness.StepUntil(
        [&] {
          for (auto* t : tools)
            if (!t->Initialized()) return false;
          return true;
        },
        300));
    return tools;
  }
};

TEST_F(CrowdedBoard, TheCellsUnderStandingEnemiesStayTheFloorsAndEveryHiderFindsItsPathToCover) {
  const std::vector<EnemyMovementTools*> tools = BuildCrowd();
  ASSERT_EQ(tools.size(), 20u);
  platform::GridGraph* graph = section->Pathfinding() ? section->Pathfinding()->Graph() : nullptr;
  ASSERT_NE(graph, nullptr);
  // Column 1 is an odd column and holds no enemy, so its node gives the height of the bare floor.
  const float floorHeight = graph->GetNode(1, 11)->WorldPosition().y;
  for (auto* t : tools) {
    const engine::Vector3Int cell = t->GetComponent<EnemyAnimated>()->GridPosition();
    const platform::GridNode* node = graph->GetNode(cell.x, cell.z);
    ASSERT_NE(node, nullptr);
    SCOPED_TRACE("the enemy at column " + std::to_string(cell.x) + ", row " + std::to_string(cell.z));
    EXPECT_TRUE(node->Walkable());
    EXPECT_NEAR(node->WorldPosition().y, floorHeight, 1e-3f) << "an enemy's body is no floor";
    // One side is enough, as an enemy in column 0 has a lane on one side only.
    EXPECT_TRUE(node->HasGridConnection(1) || node->HasGridConnection(3)) << "it reaches the lanes beside it";
  }

  using Area = EnemyMovementTools::Area;
  std::vector<PathSink> sinks;
  for (auto* t : tools) {
    sinks.push_back(std::make_shared<PathResult>());
    t->StartRoutine(t->GetPathToRandomNodeBehindCoverWithinRadius(3, true, Area::PlayableArea, sinks.back(), 2));
  }
  // Delivery and a path are separate things: waiting for delivery first and counting non-null
  // paths afterwards keeps a late answer apart from an empty one.
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        for (const auto& sink : sinks)
          if (!sink->delivered) return false;
        return true;
      },
      600));
  int found = 0;
  for (const auto& sink : sinks) found += sink->path != nullptr;
  EXPECT_EQ(found, 20) << harness.log().Dump();
  EXPECT_FALSE(harness.log().Contains("No path to the end node"));
}

}  // namespace
