#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/physics/Collider.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/GridNode.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathfindingSystem.h"

using namespace platform;
using engine::BoxCollider;
using engine::Vector3;

namespace {

constexpr int cGround = 0;
constexpr int cBrick = 8;
constexpr int cObstacle = 9;
constexpr int cOther = 10;

// The scan against the engine's own physics world, with real box colliders.
struct PhysicsScanTest : ::testing::Test {
  engine::testing::Harness h;
  PathfindingSystem& system = PathfindingSystem::Active();

  BoxCollider* Box(Vector3 center, Vector3 size, int layer, bool trigger = false) {
    auto* go = engine::GameObject::Create("box");
    go->SetLayer(layer);
    go->transform().SetPosition(center);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
  }

  // A 10 x 10 section at the origin, laid out and tested as the game sets its boards up.
  GridGraph* Board(int heightMask, int obstacleMask) {
    Box({4.5f, -0.5f, 4.5f}, {10, 1, 10}, cGround);
    GridGraph* g = system.AddGridGraph();
    GridGraphSettings& s = g->Settings();
    s.width = 12;  // one column past the floor on either side along x
    s.depth = 10;
    s.center = {4.5f, -1, 4.5f};
    s.collisionDiameter = 0.5f;
    s.collisionHeight = 2;
    s.heightMask = heightMask;
    s.obstacleMask = obstacleMask;
    s.maxStep = 0.5f;
    g->Scan();
    return g;
  }
  // Grid x of world x: the grid is two columns wider than the floor, centred on it.
  static int X(int worldX) { return worldX + 1; }
};

TEST_F(PhysicsScanTest, ScanReadsHeightsAndObstaclesFromColliders) {
  Box({3, 0.5f, 4}, {1, 1, 1}, cBrick);           // a brick: the ground is on top of it
  Box({5, 1, 5}, {1, 0.5f, 1}, cObstacle);        // something hanging in the way
  Box({7, 0.5f, 7}, {1, 1, 1}, cObstacle, true);  // a trigger volume: never in the way
  Box({1, 0.5f, 1}, {1, 1, 1}, cOther);           // on neither mask
  GridGraph* g = Board((1 << cGround) | (1 << cBrick), (1 << cBrick) | (1 << cObstacle));

  GridNode* brick = g->GetNode(X(3), 4);
  EXPECT_EQ(brick->WorldPosition(), Vector3(3, 1, 4));
  EXPECT_TRUE(brick->Walkable());
  for (int d = 0; d < 8; ++d) EXPECT_FALSE(brick->HasGridConnection(d)) << d;  // a whole unit up

  GridNode* hanging = g->GetNode(X(5), 5);
  EXPECT_FLOAT_EQ(hanging->WorldPosition().y, 0);
  EXPECT_FALSE(hanging->Walkable());
  EXPECT_TRUE(g->GetNode(X(4), 5)->Walkable());  // the shape is half a node wide

  EXPECT_TRUE(g->GetNode(X(7), 7)->Walkable());
  EXPECT_TRUE(g->GetNode(X(1), 1)->Walkable());
  EXPECT_FLOAT_EQ(g->GetNode(X(1), 1)->WorldPosition().y, 0);

  // No floor under the outer columns.
  EXPECT_FALSE(g->GetNode(0, 3)->Walkable());
  EXPECT_FALSE(g->GetNode(11, 3)->Walkable());
  EXPECT_TRUE(g->GetNode(X(0), 3)->Walkable());
}

TEST_F(PhysicsScanTest, QueuedUpdateFollowsABrickThatIsRemoved) {
  BoxCollider* brick = Box({3, 0.5f, 4}, {1, 1, 1}, cBrick);
  GridGraph* g = Board(1 << cGround, 1 << cBrick);
  GridNode* n = g->GetNode(X(3), 4);
  ASSERT_FALSE(n->Walkable());

  engine::Bounds where = brick->bounds();
  brick->SetEnabled(false);
  system.UpdateGraphs(where);
  EXPECT_TRUE(system.IsAnyGraphUpdateQueuedOrRunning());
  h.Step();
  EXPECT_FALSE(system.IsAnyGraphUpdateQueuedOrRunning());
  EXPECT_TRUE(n->Walkable());
  EXPECT_TRUE(g->GetNode(X(2), 4)->ContainsConnection(n));
  EXPECT_TRUE(n->ContainsConnection(g->GetNode(X(4), 5)));
}

TEST_F(PhysicsScanTest, PathFindsTheGapInAWallOfColliders) {
  for (int x = 0; x < 10; ++x)
    if (x != 8) Box({float(x), 0.5f, 5}, {1, 1, 1}, cBrick);
  GridGraph* g = Board(1 << cGround, 1 << cBrick);
  auto path = Path::Construct({1, 0, 1}, {1, 0, 8});
  system.QueuePath(path);
  h.Step();
  ASSERT_TRUE(path->IsDone());
  ASSERT_FALSE(path->Error()) << path->ErrorLog();
  bool throughGap = false;
  for (GridNode* node : path->Nodes()) {
    EXPECT_TRUE(node->Walkable());
    throughGap |= node == g->GetNode(X(8), 5);
  }
  EXPECT_TRUE(throughGap);
}

}  // namespace
