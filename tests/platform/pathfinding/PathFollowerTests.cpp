/*
 * Drives a path follower frame by frame over a small open grid and checks how it moves, turns,
 * stops and changes paths. A destination alone starts nothing here: SearchPath() queues a request
 * through the requester beside the follower, the next frame completes it, and the follower begins
 * to walk in that same frame. Frames last 1/60 second, so distances and angles follow from frame
 * counts.
 */
#include <gtest/gtest.h>

#include "GridTestWorld.h"
#include "engine/core/GameObject.h"
#include "platform/pathfinding/Path.h"
#include "platform/pathfinding/PathFollower.h"
#include "platform/pathfinding/PathRequester.h"

using namespace platform;
using namespace pathfinding_test;
using engine::LogLevel;

namespace {

// The base fixture is built first, so the world and the pathfinding system exist before the grid
// and the agent. The agent starts at the origin, on node (0, 0).
struct PathFollowerTest : GridFixture {
  PathFollower* agent = nullptr;

  PathFollowerTest() {
    MakeGraph(6, 6);
    auto* go = engine::GameObject::Create("agent");
    agent = go->AddComponent<PathFollower>();
    // With automatic searching off, each test decides when a path is asked for.
    agent->SetAutoRepath(false);
    agent->SetMaxSpeed(3);
  }
};

TEST_F(PathFollowerTest, FollowerAddsItsRequesterAndWalksThePathAtItsSpeed) {
  ASSERT_NE(agent->GetComponent<PathRequester>(), nullptr);
  agent->SetDestination({4, 0, 0});
  agent->SearchPath();
  EXPECT_TRUE(agent->WaitingForPath());
  EXPECT_FALSE(agent->HasPath());

  h.Step();  // the search completes at the start of the frame, and the agent takes its first step
  EXPECT_FALSE(agent->WaitingForPath());
  EXPECT_TRUE(agent->HasPath());
  // One frame at 3 units per second is 3 / 60 = 0.05 units.
  EXPECT_NEAR(agent->Position().x, 3.0f / 60, 1e-5);
  EXPECT_NEAR(agent->Velocity().x, 3.0f, 1e-3);
  EXPECT_FALSE(agent->ReachedEndOfPath());

  // 4 units at 3 per second: 80 frames in all.
  int frames = 1;
  // The count starts at 1 for the frame already run above, and the cap keeps a stuck agent from
  // looping forever.
  while (!agent->ReachedEndOfPath() && frames < 200) {
    h.Step();
    ++frames;
  }
  // 4 / 0.05 = 80; one more frame is allowed for rounding.
  EXPECT_GE(frames, 80);
  EXPECT_LE(frames, 81);
  // The comparison is exact: the last step ends on the end point and does not overshoot it.
  EXPECT_EQ(agent->Position(), Vector3(4, 0, 0));
  EXPECT_TRUE(agent->ReachedDestination());
  EXPECT_NEAR(agent->transform().forward().x, 1.0f, 1e-4);  // turned to face the way it went

  // Velocity falls to zero in the frame after arrival, while the path is kept.
  h.Step();
  EXPECT_EQ(agent->Velocity(), Vector3::zero);
  EXPECT_TRUE(agent->HasPath());
}

TEST_F(PathFollowerTest, TurnIsLimitedByRotationSpeed) {
  agent->SetRotationSpeed(90);
  agent->SetDestination({4, 0, 0});
  agent->SearchPath();
  h.Step(30);  // half a second: 45 degrees of the 90 from facing +z to facing +x
  Vector3 f = agent->transform().forward();
  EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-3);
  EXPECT_NEAR(f.z, std::sqrt(0.5f), 1e-3);
}

TEST_F(PathFollowerTest, StoppedFollowerKeepsItsPathAndGoesOnWhenReleased) {
  agent->SetDestination({0, 0, 5});
  agent->SearchPath();
  // Ten frames cover about half a unit, so the agent is stopped well before the end.
  h.Step(10);
  Vector3 at = agent->Position();
  agent->SetIsStopped(true);
  h.Step(10);
  EXPECT_EQ(agent->Position(), at);
  EXPECT_EQ(agent->Velocity(), Vector3::zero);
  agent->SetIsStopped(false);
  EXPECT_TRUE(h.StepUntil([&] { return agent->ReachedDestination(); }, 200));
  EXPECT_EQ(agent->Position(), Vector3(0, 0, 5));
}

// The path is still searched and held; only the movement is left out.
TEST_F(PathFollowerTest, FollowerThatMayNotMoveLeavesItsObjectAlone) {
  agent->SetCanMove(false);
  agent->SetDestination({3, 0, 0});
  agent->SearchPath();
  h.Step(20);
  EXPECT_TRUE(agent->HasPath());
  EXPECT_EQ(agent->Position(), Vector3::zero);
}

TEST_F(PathFollowerTest, PathGivenLaterWinsOverOneStillBeingSearched) {
  agent->SetDestination({5, 0, 5});
  agent->SearchPath();
  auto other = Path::Construct({0, 0, 0}, {0, 0, 3});
  // The given path has not been searched yet, so SetPath() queues it. The earlier search may still
  // finish, but its result must not replace this one.
  agent->SetPath(other);
  EXPECT_TRUE(agent->WaitingForPath());
  EXPECT_EQ(other->State(), PathState::Queued);
  h.Step();
  EXPECT_EQ(agent->CurrentPath(), other);
  EXPECT_TRUE(h.StepUntil([&] { return agent->ReachedEndOfPath(); }, 200));
  EXPECT_EQ(agent->Position(), Vector3(0, 0, 3));
  EXPECT_FALSE(agent->ReachedDestination());  // the destination was elsewhere

  // Setting null drops the path, and without a path there is no end that could have been reached.
  agent->SetPath(nullptr);
  EXPECT_FALSE(agent->HasPath());
  EXPECT_FALSE(agent->ReachedEndOfPath());
}

TEST_F(PathFollowerTest, FailedSearchLeavesNoPath) {
  // The walls and the grid's edges close off the four cells from (4, 4) to (5, 5). The fixture has
  // already scanned, so the update must run for a frame before the search can see them.
  for (int x = 3; x <= 5; ++x) Wall(x, 3);
  for (int z = 4; z <= 5; ++z) Wall(3, z);
  system.UpdateGraphs(engine::Bounds({4, 0, 4}, {4, 2, 4}));
  h.Step();
  agent->SetDestination({5, 0, 5});  // shut in by the walls and the grid's corner
  agent->SearchPath();
  h.Step();
  EXPECT_FALSE(agent->WaitingForPath());
  EXPECT_FALSE(agent->HasPath());
  // A failed path counts as completed too, so the requester keeps it and its error can be read
  // there.
  ASSERT_TRUE(agent->GetComponent<PathRequester>()->LastCompletedPath());
  EXPECT_TRUE(agent->GetComponent<PathRequester>()->LastCompletedPath()->Error());
}

TEST_F(PathFollowerTest, AutoRepathSearchesAgainAtItsInterval) {
  int searches = 0;
  auto* requester = agent->GetComponent<PathRequester>();
  // Counts completed searches at the requester, whichever call started them.
  requester->PathCompleted.Subscribe(*requester, [&](Path&) { ++searches; });
  agent->SetDestination({5, 0, 0});
  h.Step(60);
  EXPECT_EQ(searches, 0);  // switched off

  agent->SetAutoRepath(true);
  agent->SetRepathInterval(0.5f);
  // 70 frames are about 1.17 seconds: searches start at 0, 0.5 and 1.0 seconds, and the fourth
  // would come at 1.5.
  h.Step(70);  // searches at once, then every half second
  EXPECT_EQ(searches, 3);
}

TEST_F(PathFollowerTest, SearchWithoutDestinationIsLoggedAndDoesNothing) {
  agent->SearchPath();
  EXPECT_FALSE(agent->WaitingForPath());
  EXPECT_TRUE(h.log().Has(LogLevel::Warning, "[PathFollower] No destination set; no path searched"));
}

}  // namespace
