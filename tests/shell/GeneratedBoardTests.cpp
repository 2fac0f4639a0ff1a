// The boards the game generates for the first quest, as the boot chain builds and activates
// them: their walk graphs, the enemies that carry a stack of bricks, and the pickups a broken
// brick leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "combat/Hittable.h"
#include "config/ABGroups.h"
#include "config/BrickConfig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "foundation/Service.h"
#include "level/objects/Brick.h"
#include "level/objects/WorldResource.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionPathfinding.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/GridNode.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/boot/LoadingController.h"
#include "support/TempPath.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class GeneratedBoard : public ::testing::Test {
 protected:
  virtual unsigned Seed() const { return 5; }
  void SetUp() override { Boot(); }
  void Boot() {
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    ABGroups::SetCohortProvider(nullptr);
    prefs = quenzo_test::ThisTestsTempPath("quenzo-generated", ".json");
    std::filesystem::remove(prefs);
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(prefs);
    engine::Application::SetPlaying(true);
    RegisterGameScenes();
    // The quest's seed comes from the engine's random source: a fixed start, a fixed level.
    engine::Random::InitState(Seed());
    engine::SceneManager::LoadScene("PreLoadingScreen");
    ASSERT_TRUE(harness.StepUntil(ShellTest::BootedIntoALevel, 3000)) << harness.log().Dump();
  }
  void TearDown() override {
    engine::PlayerPrefs::ResetInMemory();
    std::filesystem::remove(prefs);
  }
  std::vector<LevelSection*> Sections() const {
    return Service<LevelController>::Get()->ActiveLevel()->PlayedSections();
  }

  ContentRootGuard contentRoot;
  std::filesystem::path prefs;
  engine::Harness harness;
};

// Open ground walks in all eight directions: a walkable node whose eight neighbours are
// walkable at its own height is linked to each of them.
TEST_F(GeneratedBoard, OpenGroundIsLinkedToAllEightNeighbours) {
  int open = 0;
  for (LevelSection* section : Sections()) {
    auto* pathfinding = section ? section->Pathfinding() : nullptr;
    platform::GridGraph* graph = pathfinding ? pathfinding->Graph() : nullptr;
    if (!graph) continue;
    SCOPED_TRACE(section->UniqueID());
    for (int z = 1; z + 1 < graph->Depth(); ++z)
      for (int x = 1; x + 1 < graph->Width(); ++x) {
        const platform::GridNode* node = graph->GetNode(x, z);
        if (!node->Walkable()) continue;
        bool flat = true;
        for (int d = 0; d < 8 && flat; ++d) {
          const platform::GridNode* n =
              graph->GetNode(x + platform::GridNode::cDirectionX[d], z + platform::GridNode::cDirectionZ[d]);
          flat = n && n->Walkable() && n->Position().y == node->Position().y;
        }
        if (!flat) continue;
        ++open;
        for (int d = 0; d < 8; ++d) {
          const platform::GridNode* n =
              graph->GetNode(x + platform::GridNode::cDirectionX[d], z + platform::GridNode::cDirectionZ[d]);
          EXPECT_TRUE(node->HasGridConnection(d) || node->ContainsConnection(n))
              << "node " << x << "," << z << " has no link in direction " << d;
        }
      }
  }
  EXPECT_GT(open, 20) << "the level's graphs hold no open ground";
}

// An enemy generated with a stack of bricks on it stands on its cell (its feet on the cell's
// floor, half a level under the cell's centre) and the stack stands on it: each brick in the
// enemy's column, one level above the last. The seeds are ones whose first level has such an
// enemy.
class StackedEnemy : public GeneratedBoard, public ::testing::WithParamInterface<unsigned> {
 protected:
  unsigned Seed() const override { return GetParam(); }
};

TEST_P(StackedEnemy, StandsOnItsCellWithTheStackOnIt) {
  int stacked = 0;
  for (LevelSection* section : Sections()) {
    if (!section || !section->Enemies() || !section->Bricks()) continue;
    for (const auto& list : {section->Enemies()->EnemiesInsideSection(), section->Enemies()->EnemiesOutsideSection()})
      for (const auto& ref : list) {
        BoardEnemy* enemy = ref.Get();
        if (!enemy) continue;
        const engine::Vector3Int cell = enemy->GridPosition();
        std::vector<int> levels;
        for (const auto* bricks :
             {&section->Bricks()->BricksInsideSection(), &section->Bricks()->BricksOutsideSection()})
          for (const auto& b : *bricks)
            if (const Brick* brick = b.Get(); brick && brick->GridPosition().x == cell.x &&
                                              brick->GridPosition().z == cell.z && brick->GridPosition().y > cell.y)
              levels.push_back(brick->GridPosition().y);
        if (levels.empty()) continue;
        ++stacked;
        SCOPED_TRACE(section->UniqueID() + " enemy at " + std::to_string(cell.x) + "," + std::to_string(cell.z));
        const engine::Vector3 at = enemy->transform().localPosition();
        EXPECT_NEAR(at.x, static_cast<float>(cell.x), 0.01f);
        EXPECT_NEAR(at.y, static_cast<float>(cell.y) - 0.5f, 0.01f);
        EXPECT_NEAR(at.z, static_cast<float>(cell.z), 0.01f);
        std::sort(levels.begin(), levels.end());
        for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i], cell.y + 1 + static_cast<int>(i));
      }
  }
  EXPECT_GT(stacked, 0) << "the first level of seed " << GetParam()
                        << " holds no enemy under a stack any more: choose seeds that do";
}

INSTANTIATE_TEST_SUITE_P(Seeds, StackedEnemy, ::testing::Values(1u, 3u, 7u));

// A brick broken on the board leaves its pickup popping in: small when it appears, full
// size a moment later, where it stays until the hero collects it.
TEST_F(GeneratedBoard, ABrokenBricksPickupPopsInFromSmallToFullSize) {
  Brick* brick = nullptr;
  for (LevelSection* section : Sections())
    if (section && section->Bricks())
      for (const auto& ref : section->Bricks()->BricksInsideSection())
        if (Brick* b = ref.Get(); !brick && b && b->Alive() && b->BrickConfig() && b->BrickConfig()->ResourceConfig)
          brick = b;
  ASSERT_NE(brick, nullptr) << "no brick of the level carries loot";
  std::vector<engine::Ref<WorldResource>> before;
  for (auto* pickup : engine::GameObject::FindObjectsOfType<WorldResource>()) before.emplace_back(pickup);
  brick->Kill();
  harness.Step();
  WorldResource* dropped = nullptr;
  for (auto* pickup : engine::GameObject::FindObjectsOfType<WorldResource>()) {
    bool old = false;
    for (const auto& r : before) old = old || r.Get() == pickup;
    if (!old) dropped = pickup;
  }
  ASSERT_NE(dropped, nullptr) << "the broken brick left no pickup\n" << harness.log().Dump();
  const engine::Ref<WorldResource> ref(dropped);
  const float first = dropped->transform().localScale().x;
  harness.StepSeconds(0.1f);
  ASSERT_TRUE(ref);
  const float growing = ref->transform().localScale().x;
  harness.StepSeconds(0.5f);
  ASSERT_TRUE(ref) << "the pickup went before it had popped in";
  const float full = ref->transform().localScale().x;
  EXPECT_GT(full, 0.0f);
  EXPECT_LE(first, full * 0.3f) << "it appeared at full size";
  EXPECT_GT(growing, first);
  harness.StepSeconds(0.3f);
  ASSERT_TRUE(ref);
  EXPECT_NEAR(ref->transform().localScale().x, full, full * 0.01f) << "it was still growing";
}

}  // namespace
}  // namespace ShellTest
