/*
 * Checks the grid graph, its nodes and the queue that changes them, over a fake world of boxes
 * instead of the physics engine. Tests place boxes, then scan: a scan reads the boxes as they
 * stand at that moment, so a wall added afterwards stays unseen until another scan or a queued
 * update. Nodes, links, tags and nearest-node queries are then read straight from the graph. The
 * last group drives frames with h.Step(), because updates and work items take effect only on a
 * frame after the one that queued them.
 */
#include <gtest/gtest.h>

#include "GridTestWorld.h"

using namespace platform;
using namespace pathfinding_test;
using engine::Bounds;
using engine::LogLevel;

namespace {

using GridGraphTest = GridFixture;

// A non-square board with an offset on all three axes, so that swapped axes or a forgotten origin
// give wrong numbers.
TEST_F(GridGraphTest, NodesStandOverTheCellsOfAGridCentredAsSet) {
  // A 10 x 20 board at (3, 2, -7): centre (4.5 + 3, 2 - 1, 9.5 - 7), one node per cell.
  GridGraph* g = MakeGraph(10, 20, {3, 2, -7});
  EXPECT_FLOAT_EQ(g->Settings().center.x, 7.5f);
  EXPECT_FLOAT_EQ(g->Settings().center.y, 1.0f);
  EXPECT_FLOAT_EQ(g->Settings().center.z, 2.5f);
  ASSERT_EQ(g->Nodes().size(), 200u);

  GridNode* n = g->GetNode(4, 13);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->X(), 4);
  EXPECT_EQ(n->Z(), 13);
  // Position() holds whole thousandths of a unit: node (4, 13) stands at (4 + 3, 2, 13 - 7) = (7,
  // 2, 6), stored as (7000, 2000, 6000).
  EXPECT_EQ(n->Position(), engine::Vector3Int(7000, 2000, 6000));
  EXPECT_EQ(n->WorldPosition(), Vector3(7, 2, 6));
  EXPECT_TRUE(n->Walkable());

  // One step past each edge gives null. Both coordinates need their own range check: (10, 0) would
  // otherwise work out to index 10, which is the valid node (0, 1).
  for (auto [x, z] : {std::pair{-1, 0}, {0, -1}, {10, 0}, {0, 20}})
    EXPECT_EQ(g->GetNode(x, z), nullptr) << x << "," << z;
  // Node order runs along x, then z.
  for (int i = 0; i < 200; ++i) {
    const GridNode& node = g->Nodes()[i];
    EXPECT_EQ(node.NodeInGridIndex(), i);
    EXPECT_EQ(node.Z() * 10 + node.X(), i);
  }
}

// The step limit of the fixture is 0.5, so a rise of 0.3 links and a rise of 1.0 does not. The
// boxes go in before MakeGraph because it scans at once.
TEST_F(GridGraphTest, ScanGivesHeightsWalkabilityAndStepLimitedLinks) {
  Raise(2, 2, 0.3f);  // a low step: still linked
  Raise(5, 5, 1.0f);  // a brick: walkable on top, too high to step onto
  Wall(7, 2);
  GridGraph* g = MakeGraph(10, 10);

  EXPECT_FLOAT_EQ(g->GetNode(2, 2)->WorldPosition().y, 0.3f);
  EXPECT_FLOAT_EQ(g->GetNode(5, 5)->WorldPosition().y, 1.0f);
  EXPECT_TRUE(g->GetNode(5, 5)->Walkable());
  EXPECT_FALSE(g->GetNode(7, 2)->Walkable());
  // The wall begins at x = 6.5, half a unit from this node, so the test shape around a node must
  // stay narrower than that to keep the cell beside a wall open.
  EXPECT_TRUE(g->GetNode(6, 2)->Walkable());

  GridNode* low = g->GetNode(2, 2);
  EXPECT_TRUE(low->ContainsConnection(g->GetNode(2, 3)));
  EXPECT_TRUE(g->GetNode(2, 3)->ContainsConnection(low));
  GridNode* brick = g->GetNode(5, 5);
  // All eight neighbours lie 1.0 below the brick, so it is walkable but cut off in each direction;
  // the step limit holds downwards as well as upwards.
  for (int d = 0; d < 8; ++d) EXPECT_FALSE(brick->HasGridConnection(d)) << d;
  EXPECT_FALSE(g->GetNode(5, 4)->ContainsConnection(brick));
  EXPECT_FALSE(g->GetNode(6, 2)->ContainsConnection(g->GetNode(7, 2)));
  EXPECT_EQ(g->GetNode(7, 2)->Connections().size(), 0u);
}

// The scan is held back so that the floor MakeGraph adds can be replaced first.
TEST_F(GridGraphTest, NodeWithoutGroundIsUnwalkable) {
  GridGraph* g = MakeGraph(4, 4, {}, false);
  boxes.boxes.clear();  // no floor at all
  // This floor starts at x = 0.5, so the ray down from column 0 at x = 0 hits nothing while column
  // 1 at x = 1 still finds ground.
  boxes.Add({0.5f, -0.5f, -0.5f}, {3.5f, 0, 3.5f}, cGroundLayer);
  g->Scan();
  EXPECT_FALSE(g->GetNode(0, 2)->Walkable());
  EXPECT_TRUE(g->GetNode(1, 2)->Walkable());
}

// The diagonal from (0, 0) to (1, 1) has (1, 0) and (0, 1) beside it. The wall closes the first,
// and one closed side is enough to drop the link.
TEST_F(GridGraphTest, DiagonalIsLinkedOnlyWhenBothStraightStepsBesideItAre) {
  Wall(1, 0);
  GridGraph* g = MakeGraph(4, 4);
  GridNode* corner = g->GetNode(0, 0);
  EXPECT_TRUE(corner->ContainsConnection(g->GetNode(0, 1)));
  EXPECT_FALSE(corner->ContainsConnection(g->GetNode(1, 1)));  // would cut past the wall at (1, 0)
  EXPECT_TRUE(g->GetNode(2, 2)->ContainsConnection(g->GetNode(1, 1)));
  EXPECT_TRUE(g->GetNode(1, 1)->ContainsConnection(g->GetNode(2, 2)));

  // The setting is read by the scan, so changing it needs a rescan. With it on, the one open side
  // at (0, 1) is enough for the diagonal.
  g->Settings().cutCorners = true;
  g->Scan();
  EXPECT_TRUE(g->GetNode(0, 0)->ContainsConnection(g->GetNode(1, 1)));
}

// A graph fresh from the system has a width and depth of 0 until its settings are filled in.
// Scanning it then reports an error and leaves it unscanned.
TEST_F(GridGraphTest, ScanWithoutASizeLogsAndLeavesTheGraphEmpty) {
  GridGraph* g = system.AddGridGraph();
  g->Scan();
  EXPECT_FALSE(g->Scanned());
  EXPECT_EQ(g->GetNode(0, 0), nullptr);
  EXPECT_TRUE(h.log().Has(LogLevel::Error, "[GridGraph] Cannot scan a graph of 0 x 0 nodes of size 1"));
}

// ---------------------------------------------------------------- graphs of the system

TEST_F(GridGraphTest, GraphsAreAddedListedAndRemovedWithTheLinksIntoThem) {
  GridGraph* a = MakeGraph(3, 3);
  GridGraph* b = MakeGraph(3, 3, {10, 0, 0});
  GridGraph* c = MakeGraph(3, 3, {20, 0, 0});
  EXPECT_EQ(system.Graphs(), (std::vector<GridGraph*>{a, b, c}));
  EXPECT_EQ(b->Index(), 1);

  // Links enter b from both neighbours, and one runs from a to c past it. Removing b must clear
  // the first two, or they would lead to nodes of a removed graph, and must leave the third alone.
  a->GetNode(2, 1)->AddConnection(b->GetNode(0, 1), 1);
  c->GetNode(0, 1)->AddConnection(b->GetNode(2, 1), 1);
  a->GetNode(0, 0)->AddConnection(c->GetNode(0, 0), 1);
  system.RemoveGraph(b);
  EXPECT_EQ(system.Graphs(), (std::vector<GridGraph*>{a, c}));
  // Connections() lists only the links added by hand. This node still has its grid neighbours, yet
  // the list is empty; ContainsConnection() looks at both kinds.
  EXPECT_TRUE(a->GetNode(2, 1)->Connections().empty());
  EXPECT_TRUE(c->GetNode(0, 1)->Connections().empty());
  EXPECT_EQ(a->GetNode(0, 0)->Connections().size(), 1u);

  // The freed index is taken again.
  EXPECT_EQ(system.AddGridGraph()->Index(), 1);

  // Removing null is reported as an error and changes nothing.
  system.RemoveGraph(nullptr);
  EXPECT_TRUE(h.log().Has(LogLevel::Error, "[PathfindingSystem] Cannot remove a graph that is not in the system"));
}

TEST_F(GridGraphTest, OneWayLinksAreAddedWithACostAndRemoved) {
  GridGraph* a = MakeGraph(3, 3);
  GridGraph* b = MakeGraph(3, 3, {3, 0, 0});
  GridNode* from = a->GetNode(2, 1);
  GridNode* to = b->GetNode(0, 1);
  from->AddConnection(to, 1);
  // Adding a link that exists replaces its cost, so a pair of nodes has at most one added link in
  // a given direction.
  from->AddConnection(to, 2.5f);  // the same link, new cost
  ASSERT_EQ(from->Connections().size(), 1u);
  EXPECT_EQ(from->Connections()[0].node, to);
  EXPECT_FLOAT_EQ(from->Connections()[0].cost, 2.5f);
  EXPECT_FALSE(to->ContainsConnection(from));  // one way

  from->RemoveConnection(to);
  EXPECT_FALSE(from->ContainsConnection(to));

  // Removing a grid neighbour's link takes the scanned one away too.
  GridNode* n = a->GetNode(1, 1);
  ASSERT_TRUE(n->ContainsConnection(from));
  // Only the link from n goes. The scan made one link in each direction, and the one coming back
  // stays.
  n->RemoveConnection(from);
  EXPECT_FALSE(n->ContainsConnection(from));
  EXPECT_TRUE(from->ContainsConnection(n));
}

// A rescan at an unchanged size keeps what was set by hand: links coming in from other graphs, and
// tags.
TEST_F(GridGraphTest, RescanKeepsLinksAndTagsAtTheSameSize) {
  GridGraph* a = MakeGraph(3, 3);
  GridGraph* b = MakeGraph(3, 3, {3, 0, 0});
  a->GetNode(2, 1)->AddConnection(b->GetNode(0, 1), 1);
  b->GetNode(0, 1)->SetTag(3);
  b->Scan();
  EXPECT_TRUE(a->GetNode(2, 1)->ContainsConnection(b->GetNode(0, 1)));
  EXPECT_EQ(b->GetNode(0, 1)->Tag(), 3u);

  // Going from 3 to 4 columns drops both: the link from a is gone and the tag is back at 0. The
  // nodes are fetched from the graph again after the scan.
  b->Settings().width = 4;
  b->Scan();
  EXPECT_TRUE(a->GetNode(2, 1)->Connections().empty());
  EXPECT_EQ(b->GetNode(0, 1)->Tag(), 0u);
}

// ---------------------------------------------------------------- nearest node

TEST_F(GridGraphTest, NearestNodeOverAllGraphsGivesTheNodeAndTheNearestPointOnIt) {
  // World cell (11, 1) is node (1, 1) of b, whose columns start at x = 10.
  Raise(11, 1, 0.25f);
  GridGraph* a = MakeGraph(4, 4);
  GridGraph* b = MakeGraph(4, 4, {10, 0, 0});

  // The point lies inside the cell from 10.5 to 11.5, so x is kept and only the height moves to
  // the ground: 3 - 0.25 = 2.75.
  NearestNodeInfo inside = system.GetNearest({11.2f, 3, 1.1f});
  EXPECT_EQ(inside.node, b->GetNode(1, 1));
  EXPECT_FLOAT_EQ(inside.position.y, 0.25f);  // the height of a position
  EXPECT_FLOAT_EQ(inside.position.x, 11.2f);
  EXPECT_FLOAT_EQ(inside.distance, 2.75f);

  // Between the graphs and nearer the first: the point on the edge of a's last column.
  NearestNodeInfo between = system.GetNearest({5, 0, 2});
  EXPECT_EQ(between.node, a->GetNode(3, 2));
  EXPECT_EQ(between.position, Vector3(3.5f, 0, 2));
  EXPECT_FLOAT_EQ(between.distance, 1.5f);

  // Far off the board on the low z side.
  NearestNodeInfo off = system.GetNearest({2, 0, -30});
  EXPECT_EQ(off.node, a->GetNode(2, 0));
  EXPECT_FLOAT_EQ(off.distance, 29.5f);
}

TEST_F(GridGraphTest, NearestNodeHonoursWalkabilityAndGraphs) {
  GridGraph* a = MakeGraph(5, 5);
  GridGraph* b = MakeGraph(5, 5, {5, 0, 0});
  for (int x = 0; x < 5; ++x) a->GetNode(x, 2)->SetWalkable(false);
  a->GetNode(1, 1)->SetWalkable(false);

  // Without a constraint an unwalkable node is a valid answer.
  EXPECT_EQ(system.GetNearest({1, 0, 2}).node, a->GetNode(1, 2));
  // At z = 2.1 the cell of row 3 starts 0.4 away and that of row 1 ends 0.6 away, so row 3 wins.
  NearestNodeInfo walkable = system.GetNearest({1, 0, 2.1f}, NearestNodeConstraint::Walkable());
  EXPECT_EQ(walkable.node, a->GetNode(1, 3));

  NearestNodeConstraint onlyB;
  // A graph's bit in the mask is its index in the system.
  onlyB.graphs = GraphMask(1) << b->Index();
  EXPECT_EQ(system.GetNearest({1, 0, 2}, onlyB).node, b->GetNode(0, 2));

  // When no node is accepted the result has no node and converts to false.
  NearestNodeConstraint none;
  none.accept = [](const GridNode&) { return false; };
  EXPECT_FALSE(system.GetNearest({1, 0, 2}, none));
}

// ---------------------------------------------------------------- queued updates and work items

TEST_F(GridGraphTest, QueuedUpdateRetestsTheBoxOnALaterFrameWithTheFlagExact) {
  GridGraph* g = MakeGraph(6, 6);
  h.Step();
  EXPECT_FALSE(system.IsAnyGraphUpdateQueuedOrRunning());

  Wall(2, 2);
  // These two flags contradict the boxes on purpose. A retested node goes back to walkable because
  // nothing stands there, so a flag that stays false shows its node was left out.
  g->GetNode(4, 4)->SetWalkable(false);  // outside the box: left as set
  g->GetNode(2, 3)->SetWalkable(false);  // inside the box's reach: tested again
  system.UpdateGraphs(Bounds({2, 0.5f, 2.5f}, {1, 1, 1.2f}));
  EXPECT_TRUE(system.IsAnyGraphUpdateQueuedOrRunning());
  EXPECT_TRUE(g->GetNode(2, 2)->Walkable());  // nothing happens before the next frame

  h.Step();
  EXPECT_FALSE(system.IsAnyGraphUpdateQueuedOrRunning());
  EXPECT_FALSE(g->GetNode(2, 2)->Walkable());
  EXPECT_TRUE(g->GetNode(2, 3)->Walkable());
  EXPECT_FALSE(g->GetNode(4, 4)->Walkable());
  EXPECT_TRUE(g->GetNode(2, 1)->Walkable());
  // The ring around the box is relinked: no neighbour keeps a link into the new wall.
  for (int d = 0; d < 8; ++d) {
    // The two direction tables are read at the same index, giving the eight neighbours of the wall
    // in turn.
    GridNode* n = g->GetNode(2 + GridNode::cDirectionX[d], 2 + GridNode::cDirectionZ[d]);
    EXPECT_FALSE(n->ContainsConnection(g->GetNode(2, 2))) << d;
  }
  // This diagonal has the new wall at (2, 2) beside it, so it must go although neither of its ends
  // is the wall.
  EXPECT_FALSE(g->GetNode(1, 2)->ContainsConnection(g->GetNode(2, 3)));  // no corner cut past it
  EXPECT_TRUE(g->GetNode(2, 3)->ContainsConnection(g->GetNode(2, 4)));
}

TEST_F(GridGraphTest, QueuedUpdateReachesEveryGraphUnderTheBox) {
  GridGraph* a = MakeGraph(4, 4);
  GridGraph* b = MakeGraph(4, 4, {4, 0, 0});
  GridGraph* far = MakeGraph(4, 4, {40, 0, 0});
  // The two walls stand side by side across the border of the graphs: (3, 1) is the last column of
  // a and (4, 1) is column 0 of b.
  Wall(3, 1);
  Wall(4, 1);
  // No box blocks this node, so a retest would turn it walkable again. Staying false proves the
  // update passed this graph by.
  far->GetNode(0, 1)->SetWalkable(false);
  system.UpdateGraphs(Bounds({3.5f, 0.5f, 1}, {2, 1, 1}));
  h.Step();
  EXPECT_FALSE(a->GetNode(3, 1)->Walkable());
  EXPECT_FALSE(b->GetNode(0, 1)->Walkable());
  EXPECT_FALSE(far->GetNode(0, 1)->Walkable());  // untouched, still as set
  EXPECT_TRUE(a->GetNode(2, 1)->Walkable());
}

// The first update is finished before the second is queued, so the system must take up new work
// after its queue has run empty.
TEST_F(GridGraphTest, UpdatesQueuedOverSeveralFramesEachWaitForTheNextFrame) {
  GridGraph* g = MakeGraph(4, 4);
  system.UpdateGraphs(Bounds({1, 0, 1}, {1, 1, 1}));
  h.Step();
  Wall(2, 2);
  system.UpdateGraphs(Bounds({2, 0, 2}, {1, 1, 1}));
  EXPECT_TRUE(system.IsAnyGraphUpdateQueuedOrRunning());
  EXPECT_TRUE(g->GetNode(2, 2)->Walkable());
  h.Step();
  EXPECT_FALSE(system.IsAnyGraphUpdateQueuedOrRunning());
  EXPECT_FALSE(g->GetNode(2, 2)->Walkable());
}

TEST_F(GridGraphTest, WorkQueuedEarlyInAFrameWaitsForTheNextFrame) {
  GridGraph* g = MakeGraph(4, 4);
  h.Step();
  Wall(2, 2);
  int steps = 0;
  // Deferred work runs at the very start of a frame, before the system's own begin-frame.
  h.world().Defer([&] {
    system.UpdateGraphs(Bounds({2, 0, 2}, {1, 1, 1}));
    // Returns true on its first call, so the item is done after a single run.
    system.AddWorkItem([&] { return ++steps > 0; });
  });
  h.Step();
  EXPECT_TRUE(g->GetNode(2, 2)->Walkable()) << "the graph changed in the frame the update was queued";
  EXPECT_EQ(steps, 0);
  EXPECT_TRUE(system.IsAnyGraphUpdateQueuedOrRunning());
  h.Step();
  EXPECT_FALSE(g->GetNode(2, 2)->Walkable());
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(system.IsAnyGraphUpdateQueuedOrRunning());
}

TEST_F(GridGraphTest, WorkItemRunsOncePerFrameFromTheNextUntilDoneWithTheFlagExact) {
  int steps = 0;
  // An item returns true when it is finished. This one does so on its third call, and the flag
  // must hold up to the start of that frame and drop right after it.
  system.AddWorkItem([&] { return ++steps == 3; });
  EXPECT_TRUE(system.IsAnyWorkItemInProgress());
  EXPECT_EQ(steps, 0);
  for (int frame = 1; frame <= 3; ++frame) {
    EXPECT_TRUE(system.IsAnyWorkItemInProgress()) << frame;
    h.Step();
    EXPECT_EQ(steps, frame);
  }
  EXPECT_FALSE(system.IsAnyWorkItemInProgress());
  // A finished item is dropped: a further frame does not call it.
  h.Step();
  EXPECT_EQ(steps, 3);
}

}  // namespace
