/*
 * Builds level sections through the shared fixture, starts their pathfinding and checks the grid
 * graph, its node links and the path answers that come out. Most tests overwrite the walkable
 * flags by hand after setup, so the expected result depends on known cells only. Links are
 * computed from those flags, so the flags are set first and the connections calculated afterwards.
 * The graphs live in the active PathfindingSystem, which the tests share, so teardown has to empty
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "LevelFixture.h"
#include "engine/core/Transform.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionPathfinding.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/GridNode.h"
#include "platform/pathfinding/PathfindingSystem.h"

using namespace Quenzo;

namespace {

class SectionPathfinding : public LevelTest::LevelFixture {
 protected:
  void TearDown() override {
    // Graphs go before the base fixture tears down. One left in the shared system would still be
    // there for the next test, and the last test expects to count exactly one.
    for (auto* graph : platform::PathfindingSystem::Active().Graphs())
      platform::PathfindingSystem::Active().RemoveGraph(graph);
    LevelFixture::TearDown();
  }
  // A 6 × 8 board at (10, 0, 20) with a wall cell at (2, 3) and one brick at (4, 0, 6).
  LevelSectionPathfinding& BuildWithGraph(bool withBrick = true) {
    LevelSectionData record = LevelTest::Record(6, 8);
    record.Position = {10, 0, 20};
    // Without this flag the section reports itself initiated but has no graph, and the tests
    // dereference Graph().
    record.HasPathfinding = true;
    auto wall = std::make_shared<BrickData>();
    wall->ID = "enviroment";
    wall->Type = BrickType::Enviroment;
    wall->PositionX = 2;
    wall->PositionZ = 3;
    record.EnviromentBrickData.push_back(wall);
    if (withBrick) record.BrickData.push_back(LevelTest::BrickRecord("standard", 4, 0, 6));
    Build(record);
    auto& pathfinding = *section->GetComponentInChildren<LevelSectionPathfinding>();
    pathfinding.InitPathfinding(*section);
    // Initialisation gets a few frames to finish before a test reads Initiated() or Graph().
    harness.Step(5);
    return pathfinding;
  }
};

}  // namespace

TEST_F(SectionPathfinding, TheGraphSitsOverTheSectionsCells) {
  auto& pathfinding = BuildWithGraph();
  ASSERT_TRUE(pathfinding.Initiated());
  platform::GridGraph* graph = pathfinding.Graph();
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->Width(), 6);
  EXPECT_EQ(graph->Depth(), 8);
  // Node centres run from x 10 to 15 and from z 20 to 27, so the middle lies at 12.5 and 23.5,
  // half a cell off any node.
  EXPECT_EQ(graph->Settings().center, engine::Vector3(12.5f, -1, 23.5f));
  const engine::Vector3 corner = graph->NodeCenter(0, 0);
  EXPECT_FLOAT_EQ(corner.x, 10);
  EXPECT_FLOAT_EQ(corner.z, 20);
}

TEST_F(SectionPathfinding, ASectionWithoutPathfindingIsInitiatedWithoutAGraph) {
  LevelSectionData record = LevelTest::Record(4, 4);
  record.HasPathfinding = false;
  Build(record);
  auto& pathfinding = *section->GetComponentInChildren<LevelSectionPathfinding>();
  pathfinding.InitPathfinding(*section);
  harness.Step(2);
  EXPECT_TRUE(pathfinding.Initiated());
  EXPECT_EQ(pathfinding.Graph(), nullptr);
  // A counter rather than a flag, so that a second answer to the same request would also fail the
  // test. Even without a graph the caller has to hear back, with the error set.
  int answers = 0;
  bool error = false;
  pathfinding.RequestPath({0, 0, 0}, {2, 0, 2}, [&](const LevelSectionPathfinding::PathAnswer& a) {
    ++answers;
    error = a.error;
  });
  harness.Step(3);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(error);
}

TEST_F(SectionPathfinding, ContainmentBlocksTheEntryRowAndTheGroundButFreesNothing) {
  auto& pathfinding = BuildWithGraph();
  platform::GridGraph& graph = *pathfinding.Graph();
  // Every node is opened first, the wall's included, so any node found closed below was closed by
  // the containment call.
  for (auto& node : graph.Nodes()) node.SetWalkable(true);
  // The bounds reach at least from x 2.5 to 22.5 and from z 13.5 to 33.5, so the whole board lies
  // inside and no node is closed for being out of bounds.
  pathfinding.ContainPathfindingToSectionWithinBounds(engine::Bounds({12.5f, 0, 23.5f}, {20, 20, 20}));
  for (int x = 0; x < 6; ++x) {
    SCOPED_TRACE(x);
    EXPECT_FALSE(graph.GetNode(x, 7)->Walkable()) << "the row where damageables enter";
    EXPECT_TRUE(graph.GetNode(x, 5)->Walkable());
  }
  EXPECT_FALSE(graph.GetNode(2, 3)->Walkable()) << "a wall cell";
  // Cell (1, 1) is neither wall nor entry row. Closed by hand, it must stay closed through a
  // second call: containment may close nodes but never reopens one.
  graph.GetNode(1, 1)->SetWalkable(false);
  pathfinding.ContainPathfindingToSectionWithinBounds(engine::Bounds({12.5f, 0, 23.5f}, {20, 20, 20}));
  EXPECT_FALSE(graph.GetNode(1, 1)->Walkable());
}

TEST_F(SectionPathfinding, ConnectionsSkipTheGroundAndDiagonalsNeedBothSides) {
  auto& pathfinding = BuildWithGraph(false);
  platform::GridGraph& graph = *pathfinding.Graph();
  for (auto& node : graph.Nodes()) node.SetWalkable(true);
  // The loop above opened the wall cell too, so it is closed again before any links are
  // calculated.
  graph.GetNode(2, 3)->SetWalkable(false);
  struct Case {
    int x, z, tx, tz;
    bool linked;
  };
  // Each node writes its own links; the wall's own cell is never asked here, so nothing links
  // into it (a wall node may hold links of its own, which no walk can use).
  for (auto [x, z] : {std::pair{3, 3}, std::pair{3, 4}, std::pair{3, 2}, std::pair{1, 4}})
    pathfinding.CalculateConnectionsForNode(*graph.GetNode(x, z));
  const Case cases[] = {
      {3, 3, 3, 4, true},   // straight
      {3, 3, 2, 3, false},  // into the wall cell
      {3, 3, 4, 4, true},   // diagonal with both sides open
      {3, 4, 2, 3, false},  // diagonal onto the wall
      {3, 2, 2, 3, false},  // diagonal onto the wall from below
      {1, 4, 2, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.z << " -> " << c.tx << "," << c.tz);
    // For (3, 3) to (4, 4) the cells beside the step are (4, 3) and (3, 4), both open, so it is
    // linked. The step from (1, 4) to (2, 5) passes (2, 4) and (1, 5) and never touches the wall.
    EXPECT_EQ(graph.GetNode(c.x, c.z)->ContainsConnection(graph.GetNode(c.tx, c.tz)), c.linked);
  }
  // A diagonal whose straight neighbour beside it is unwalkable is not linked.
  graph.GetNode(4, 2)->SetWalkable(false);
  // Links are stored on the node, so closing (4, 2) shows only after (3, 2) is calculated again.
  // Both diagonals checked below pass that cell, and the recalculation has to drop what the first
  // one stored for them.
  pathfinding.CalculateConnectionsForNode(*graph.GetNode(3, 2));
  EXPECT_FALSE(graph.GetNode(3, 2)->ContainsConnection(graph.GetNode(4, 1)));
  EXPECT_FALSE(graph.GetNode(3, 2)->ContainsConnection(graph.GetNode(4, 3)));
}

TEST_F(SectionPathfinding, AnEnemyPathRequestGetsExactlyOneAnswer) {
  auto& pathfinding = BuildWithGraph();
  platform::GridGraph& graph = *pathfinding.Graph();
  for (auto& node : graph.Nodes()) node.SetWalkable(true);
  // A second loop, because a node's links depend on its neighbours' flags: linking inside the
  // first loop would see neighbours not opened yet.
  for (auto& node : graph.Nodes()) pathfinding.CalculateConnectionsForNode(node);
  struct Case {
    const char* name;
    engine::Vector3 to;
  };
  for (const Case& c : {Case{"reachable", {14, 0, 25}}, Case{"far outside every graph", {500, 0, 500}}}) {
    SCOPED_TRACE(c.name);
    int answers = 0;
    pathfinding.RequestPath({11, 0, 21}, c.to, [&](const LevelSectionPathfinding::PathAnswer&) { ++answers; });
    // The extra frames leave room for a late answer and would also expose a duplicate one.
    harness.Step(10);
    EXPECT_EQ(answers, 1);
  }
  int answers = 0;
  LevelSectionPathfinding::PathAnswer last;
  pathfinding.RequestPath({11, 0, 21}, {14, 0, 25}, [&](const LevelSectionPathfinding::PathAnswer& a) {
    ++answers;
    last = a;
  });
  harness.Step(10);
  // Asserted before the fields are read, since the copy holds a real answer only once the callback
  // has run.
  ASSERT_EQ(answers, 1);
  EXPECT_FALSE(last.error) << last.reason;
  EXPECT_FALSE(last.points.empty());
}

// The level removes every graph before it builds the next level's; a section of the level
// before that is destroyed afterwards must leave the new graphs alone, also the one that may
// stand where its own graph stood.
TEST_F(SectionPathfinding, ASectionDestroyedAfterTheLevelRemovedItsGraphLeavesTheNewGraphsAlone) {
  auto& old = BuildWithGraph();
  ASSERT_NE(old.Graph(), nullptr);
  auto& system = platform::PathfindingSystem::Active();
  for (auto* graph : system.Graphs()) system.RemoveGraph(graph);
  EXPECT_EQ(old.Graph(), nullptr) << "its handle knows the graph is gone";

  auto* next = engine::GameObject::Create("Next")->AddComponent<LevelSectionPathfinding>();
  // Built from the same section, so the new graph covers the same board as the removed one.
  next->CreatePathfindingGraphNow(*section);
  ASSERT_NE(next->Graph(), nullptr);
  // Capturing starts only now, so the log check covers the destruction alone and not the removals
  // above.
  engine::LogCapture log;
  engine::DestroyImmediate(&old.gameObject());
  ASSERT_EQ(system.Graphs().size(), 1u);
  EXPECT_EQ(system.Graphs().front(), next->Graph());
  EXPECT_FALSE(log.Contains("[PathfindingSystem]")) << log.Dump();
}
