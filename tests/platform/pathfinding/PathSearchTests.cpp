/*
 * Checks path searches from request to result: shortest routes and their costs, the rules that bar
 * a node, and the promise of one completion per request. A path is built, given its masks and
 * traversal rule, and queued; the next frame searches it and runs its callbacks. Walls are placed
 * before the graph is made, since that is when the scan reads them. The final test runs without
 * the fixture because it has to outlive the world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GridTestWorld.h"
#include "engine/core/GameObject.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathRequester.h"

using namespace platform;
using namespace pathfinding_test;
using engine::LogLevel;

namespace {

// The cost of one diagonal step between nodes one unit apart.
const float cSqrt2 = std::sqrt(2.0f);

struct PathSearchTest : GridFixture {
  int callbacks = 0;

  // Runs one request to its end. The rule is set before queuing, and a single frame is enough
  // because a queued path completes on the next one. Callbacks add up over the searches of a test.
  std::shared_ptr<Path> Search(Vector3 from, Vector3 to, int width = 1) {
    auto path = Path::Construct(from, to, [this](Path&) { ++callbacks; });
    path->SetTraversal(TraversalRule::Square(width));
    system.QueuePath(path);
    h.Step();
    EXPECT_TRUE(path->IsDone());
    return path;
  }

  // Every step of a found path follows a link, and every node after the start may be entered.
  static void ExpectConnected(const Path& path) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_FALSE(path.Nodes().empty());
    ASSERT_EQ(path.VectorPath().size(), path.Nodes().size());
    for (size_t i = 0; i < path.Nodes().size(); ++i) {
      EXPECT_EQ(path.VectorPath()[i], path.Nodes()[i]->WorldPosition());
      // The start has no step leading into it and is exempt from the rules for entering a node, so
      // only the later nodes are tested.
      if (i == 0) continue;
      EXPECT_TRUE(path.Nodes()[i - 1]->ContainsConnection(path.Nodes()[i])) << i;
      EXPECT_TRUE(path.Nodes()[i]->Walkable()) << i;
    }
  }
};

// The expected cost is 3 diagonal and 5 straight steps from (1, 1) to (4, 9), 2 straight steps
// through the gap to (6, 9), then 2 diagonal and 6 straight steps down to (8, 1): 13 straight and
// 5 diagonal in all.
TEST_F(PathSearchTest, PathGoesAroundAWallTheShortestWay) {
  for (int z = 0; z <= 8; ++z) Wall(5, z);  // open only at z = 9
  MakeGraph(10, 10);
  auto path = Search({1, 0, 1}, {8, 0, 1});
  ASSERT_FALSE(path->Error()) << path->ErrorLog();
  ExpectConnected(*path);
  EXPECT_EQ(path->Nodes().front()->WorldPosition(), Vector3(1, 0, 1));
  EXPECT_EQ(path->Nodes().back()->WorldPosition(), Vector3(8, 0, 1));
  bool throughGap = false;
  for (GridNode* n : path->Nodes()) throughGap |= n->X() == 5 && n->Z() == 9;
  EXPECT_TRUE(throughGap);
  // Up to (4, 9), across the gap without cutting its corners, down to (8, 1).
  EXPECT_NEAR(path->TotalCost(), 13 + 5 * cSqrt2, 1e-4);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(PathSearchTest, NoPathIntoAClosedRoom) {
  for (int x = 6; x <= 8; ++x)
    for (int z = 6; z <= 8; ++z)
      if (x != 7 || z != 7) Wall(x, z);
  GridGraph* g = MakeGraph(10, 10);
  // The end node itself must be walkable. Otherwise the path would aim for the nearest walkable
  // node, and the failure would not come from the closed ring around it.
  ASSERT_TRUE(g->GetNode(7, 7)->Walkable());
  auto path = Search({1, 0, 1}, {7, 0, 7});
  EXPECT_TRUE(path->Error());
  EXPECT_EQ(path->ErrorLog(), "No path to the end node: every node the path could reach was searched");
  EXPECT_TRUE(path->Nodes().empty());
  EXPECT_TRUE(path->VectorPath().empty());
  EXPECT_EQ(callbacks, 1);
}

TEST_F(PathSearchTest, PathCrossesToAnotherGraphOverAHandAddedLink) {
  GridGraph* a = MakeGraph(5, 5);
  GridGraph* b = MakeGraph(5, 5, {8, 0, 0});  // a gap of three cells without nodes between them
  // Without a link between the graphs the search runs out of nodes in a and fails.
  EXPECT_TRUE(Search({1, 0, 2}, {10, 0, 2})->Error());

  a->GetNode(4, 2)->AddConnection(b->GetNode(0, 2), 1);
  b->GetNode(0, 2)->AddConnection(a->GetNode(4, 2), 1);
  auto path = Search({1, 0, 2}, {10, 0, 2});
  ASSERT_FALSE(path->Error()) << path->ErrorLog();
  ExpectConnected(*path);
  // Four nodes in a (x = 1 to 4) and three in b (x = 8 to 10). The cost is 3 steps + 1 for the
  // link + 2 steps = 6: the link counts with its given cost, not with the 4 units it spans.
  ASSERT_EQ(path->Nodes().size(), 7u);
  EXPECT_EQ(path->Nodes()[3], a->GetNode(4, 2));
  EXPECT_EQ(path->Nodes()[4], b->GetNode(0, 2));
  EXPECT_FLOAT_EQ(path->TotalCost(), 6);

  // And back the other way over the reverse link.
  auto back = Search({10, 0, 2}, {1, 0, 2});
  ASSERT_FALSE(back->Error());
  EXPECT_EQ(back->Nodes().back(), a->GetNode(1, 2));

  // A path kept past its graph's removal still holds its nodes.
  system.RemoveGraph(b);
  EXPECT_EQ(path->Nodes().back()->WorldPosition(), Vector3(10, 0, 2));
  EXPECT_EQ(system.Graphs().size(), 1u);
}

TEST_F(PathSearchTest, GraphMaskKeepsThePathToTheGraphsAllowed) {
  GridGraph* a = MakeGraph(5, 5);
  GridGraph* b = MakeGraph(5, 5, {8, 0, 0});
  // The link would let the path cross, so the mask alone keeps it in a.
  a->GetNode(4, 2)->AddConnection(b->GetNode(0, 2), 1);
  auto path = Path::Construct({1, 0, 2}, {10, 0, 2});
  path->SetGraphs(GraphMask(1) << a->Index());
  system.QueuePath(path);
  h.Step();
  ASSERT_FALSE(path->Error());
  // The end point lies in b; the nearest node a path over a alone may end on is a's edge.
  EXPECT_EQ(path->Nodes().back(), a->GetNode(4, 2));

  auto none = Path::Construct({1, 0, 2}, {10, 0, 2});
  // An empty mask allows no graph, so the search fails at the start point already.
  none->SetGraphs(0);
  system.QueuePath(none);
  h.Step();
  EXPECT_EQ(none->ErrorLog(), "No walkable node near the start point");
}

// The search has to look at the two nodes beside a diagonal itself, because a flag set by hand can
// close one of them after the scan made the link. It then goes (0, 0), (0, 1), (1, 1) at a cost of
// 2.
TEST_F(PathSearchTest, SearchNeverCutsACornerEvenAfterWalkabilityChangedByHand) {
  GridGraph* g = MakeGraph(3, 3);
  ASSERT_TRUE(g->GetNode(0, 0)->HasGridConnection(5));  // the scan linked (0, 0) to (1, 1)
  g->GetNode(1, 0)->SetWalkable(false);
  auto path = Search({0, 0, 0}, {1, 0, 1});
  ASSERT_FALSE(path->Error());
  ASSERT_EQ(path->Nodes().size(), 3u);
  EXPECT_EQ(path->Nodes()[1], g->GetNode(0, 1));
  EXPECT_FLOAT_EQ(path->TotalCost(), 2);

  // Setting the flag back is enough to open the diagonal again; there is no scan in between.
  g->GetNode(1, 0)->SetWalkable(true);
  EXPECT_FLOAT_EQ(Search({0, 0, 0}, {1, 0, 1})->TotalCost(), cSqrt2);
}

TEST_F(PathSearchTest, WidthThreeRuleNeedsRoomAroundEveryNodeEntered) {
  for (int z = 0; z < 7; ++z)
    if (z != 3) Wall(4, z);  // a door one node wide at (4, 3)
  GridGraph* g = MakeGraph(9, 7);

  auto narrow = Search({1, 0, 3}, {7, 0, 3}, 1);
  ASSERT_FALSE(narrow->Error());
  ExpectConnected(*narrow);

  // In the doorway at (4, 3) a square of width 3 also covers (4, 2) and (4, 4), which are walls,
  // so the two halves are separate for this rule.
  auto wide = Search({1, 0, 3}, {7, 0, 3}, 3);
  EXPECT_TRUE(wide->Error());
  EXPECT_EQ(wide->ErrorLog(), "No path to the end node: every node the path could reach was searched");

  // Within one half the wide path keeps its square clear of the walls and the grid's edge.
  auto inside = Search({0, 0, 0}, {3, 0, 6}, 3);
  ASSERT_FALSE(inside->Error()) << inside->ErrorLog();
  ExpectConnected(*inside);
  EXPECT_EQ(inside->Nodes().back(), g->GetNode(2, 5));  // nearest node whose square fits
  // Starts at 1 because the start node is exempt. A null neighbour would mean the square hangs
  // over the grid's edge.
  for (size_t i = 1; i < inside->Nodes().size(); ++i) {
    const GridNode* n = inside->Nodes()[i];
    for (int dz = -1; dz <= 1; ++dz)
      for (int dx = -1; dx <= 1; ++dx) {
        const GridNode* q = g->GetNode(n->X() + dx, n->Z() + dz);
        ASSERT_NE(q, nullptr);
        EXPECT_TRUE(q->Walkable());
      }
  }
  EXPECT_EQ(callbacks, 3);
}

TEST_F(PathSearchTest, EvenSquareWidthIsLoggedAndWidenedToOdd) {
  MakeGraph(5, 5);
  // Width 2 is raised to 3. On row 4 the square would reach row 5, which does not exist, so row 3
  // is the last that fits.
  auto path = Search({2, 0, 0}, {2, 0, 4}, 2);
  EXPECT_TRUE(h.log().Has(LogLevel::Error,
                          "[PathSearch] A traversal square must be an odd width of at least 1, not 2; used 3"));
  ASSERT_FALSE(path->Error());
  EXPECT_EQ(path->Nodes().back()->Z(), 3);  // the square of width 3 does not fit on the last row
}

TEST_F(PathSearchTest, NodesOfATagOutsideTheMaskAreNotEntered) {
  GridGraph* g = MakeGraph(5, 3);
  // Column 2 is tagged on rows 0 and 1, which leaves (2, 2) as the only way across.
  g->GetNode(2, 0)->SetTag(1);
  g->GetNode(2, 1)->SetTag(1);
  auto path = Path::Construct({0, 0, 0}, {4, 0, 0});
  // Bit n of the mask admits tag n, so only nodes with tag 0 may be entered.
  path->SetTraversableTags(1u << 0);
  system.QueuePath(path);
  h.Step();
  ASSERT_FALSE(path->Error());
  for (GridNode* n : path->Nodes()) EXPECT_EQ(n->Tag(), 0u);
  EXPECT_TRUE(std::any_of(path->Nodes().begin(), path->Nodes().end(), [](GridNode* n) { return n->Z() == 2; }));
}

// Walking from 5 to 9 costs 4, while the two links by way of x = -20 cost 0.1 + 0.1 = 0.2. A
// search that trusts straight distance would put the far node 29 units from the end and pass it
// over, so the estimate must allow for cheap links.
TEST_F(PathSearchTest, LinkCheaperThanItsLengthIsStillTakenWhenItLeadsAway) {
  GridGraph* line = MakeGraph(10, 1);
  GridGraph* far = MakeGraph(1, 1, {-20, 0, 0});
  line->GetNode(5, 0)->AddConnection(far->GetNode(0, 0), 0.1f);
  far->GetNode(0, 0)->AddConnection(line->GetNode(9, 0), 0.1f);
  auto path = Search({5, 0, 0}, {9, 0, 0});
  ASSERT_FALSE(path->Error());
  ASSERT_EQ(path->Nodes().size(), 3u);
  EXPECT_EQ(path->Nodes()[1], far->GetNode(0, 0));
  EXPECT_FLOAT_EQ(path->TotalCost(), 0.2f);
}

// ---------------------------------------------------------------- one result per request

TEST_F(PathSearchTest, EveryQueuedPathCompletesOnceOnALaterFrame) {
  for (int x = 6; x <= 8; ++x)
    for (int z = 6; z <= 8; ++z)
      if (x != 7 || z != 7) Wall(x, z);
  MakeGraph(10, 10);
  // One counter per request; the chained path shares the last one, which therefore goes from 1 to
  // 2.
  std::vector<int> calls(4, 0);
  std::vector<std::shared_ptr<Path>> paths;
  paths.push_back(Path::Construct({0, 0, 0}, {9, 0, 9}, [&](Path&) { ++calls[0]; }));
  paths.push_back(Path::Construct({0, 0, 0}, {7, 0, 7}, [&](Path&) { ++calls[1]; }));  // closed room
  paths.push_back(Path::Construct({0, 0, 0}, {3, 0, 3}, [&](Path&) { ++calls[2]; }));
  paths[2]->SetGraphs(0);  // no graph at all
  std::shared_ptr<Path> chained;
  // Queuing from inside a callback must be possible while the system is still completing paths,
  // and must not extend the current frame's work.
  paths.push_back(Path::Construct({0, 0, 0}, {2, 0, 0}, [&](Path&) {
    ++calls[3];
    chained = Path::Construct({2, 0, 0}, {0, 0, 0}, [&](Path&) { ++calls[3]; });
    system.QueuePath(chained);
  }));
  for (auto& p : paths) system.QueuePath(p);
  // The second queuing is refused with an error. The count of 1 further down shows that it brought
  // no second callback.
  system.QueuePath(paths[0]);
  EXPECT_TRUE(h.log().Has(LogLevel::Error, "[PathfindingSystem] A path can be queued only once"));
  for (auto& p : paths) EXPECT_EQ(p->State(), PathState::Queued);

  h.Step();
  for (auto& p : paths) EXPECT_TRUE(p->IsDone());
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 1, 1}));
  EXPECT_FALSE(paths[0]->Error());
  EXPECT_TRUE(paths[1]->Error());
  EXPECT_TRUE(paths[2]->Error());
  ASSERT_TRUE(chained);
  EXPECT_FALSE(chained->IsDone());  // queued from a callback: the next frame

  // More frames than the chained path needs, so that a repeated callback would show up in the
  // counts.
  h.Step(3);
  EXPECT_TRUE(chained->IsDone());
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 1, 2}));
  // A callback added after completion is reported, and is not run.
  paths[0]->OnComplete([&](Path&) { ++calls[0]; });
  EXPECT_TRUE(h.log().Has(LogLevel::Error, "[Path] The path is already complete; the callback is not added"));
  EXPECT_EQ(calls[0], 1);
}

TEST_F(PathSearchTest, RequesterAppliesItsMasksAndReportsEachPathOnce) {
  GridGraph* a = MakeGraph(4, 4);
  MakeGraph(4, 4, {10, 0, 0});
  auto* requester = engine::GameObject::Create("agent")->AddComponent<PathRequester>();
  requester->SetGraphs(GraphMask(1) << a->Index());
  requester->SetTraversableTags(1);
  requester->SetTraversal(TraversalRule::Square(3));
  std::vector<Path*> reported;
  requester->PathCompleted.Subscribe(*requester, [&](Path& p) { reported.push_back(&p); });
  int own = 0;

  // A path started from two points takes over the requester's masks and traversal rule.
  auto first = requester->StartPath({0, 0, 0}, {12, 0, 2}, [&](Path& p) {
    ++own;
    // The requester records the finished path before it runs the path's own callback.
    EXPECT_EQ(requester->LastCompletedPath().get(), &p);
  });
  // A path built by the caller keeps its own traversal rule: its width stays 1 although the
  // requester is set to 3.
  auto second = requester->StartPath(Path::Construct({1, 0, 1}, {2, 0, 2}));
  EXPECT_EQ(first->Traversal().squareWidth, 3);
  EXPECT_EQ(second->Traversal().squareWidth, 1);
  EXPECT_EQ(first->Graphs(), GraphMask(1) << a->Index());
  EXPECT_EQ(first->TraversableTags(), 1u);
  EXPECT_FALSE(requester->IsDone());

  h.Step();
  EXPECT_TRUE(requester->IsDone());
  // Paths are reported in the order they were started.
  EXPECT_EQ(reported, (std::vector<Path*>{first.get(), second.get()}));
  EXPECT_EQ(own, 1);
  EXPECT_EQ(requester->LastCompletedPath(), second);
  ASSERT_FALSE(first->Error()) << first->ErrorLog();
  // The end point lies in the other graph, which the mask shuts out. In the 4 x 4 graph a, a
  // square of width 3 fits only for x and z from 1 to 2, and (2, 2) is the nearest of those.
  EXPECT_EQ(first->Nodes().back(), a->GetNode(2, 2));  // in a, with room for the square

  h.Step(2);
  EXPECT_EQ(reported.size(), 2u);
}

// The inner block ends the world with the path still queued, as no frame is ever run. The path and
// the counter are declared outside it so that they can be read afterwards.
TEST(PathSearchShutdown, PathStillQueuedWhenTheWorldEndsFailsWithoutCallbacks) {
  int calls = 0;
  std::shared_ptr<Path> path;
  {
    engine::testing::Harness h;
    // The assignment inside the call keeps a reference here, so the path survives the system.
    PathfindingSystem::Active().QueuePath(path = Path::Construct({}, {1, 0, 0}, [&](Path&) { ++calls; }));
  }
  // The path must not stay queued for good: it is closed with an error, so code that waits for
  // IsDone() can finish, but no callback runs while the world is being taken down.
  EXPECT_TRUE(path->IsDone());
  EXPECT_TRUE(path->Error());
  EXPECT_EQ(calls, 0);
}

}  // namespace
