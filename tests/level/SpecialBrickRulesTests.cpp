// The rules of the special brick kinds that stand on their own: which look a web takes,
// how many bricks a pow slam damages, where a direction brick sends a ball, and the
// one-time randomizer's single use.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/Projectile.h"
#include "config/BrickConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Transform.h"
#include "level/objects/bricks/BrickPow.h"
#include "level/objects/bricks/DirectionBrick.h"
#include "level/objects/bricks/LaserBrick.h"
#include "level/objects/bricks/LaserBrickV2.h"
#include "level/objects/bricks/RandomizerBrickOneTime.h"
#include "level/objects/bricks/WebBrick.h"
#include "level/sections/LevelSectionData.h"

namespace Quenzo {
namespace {

// The rows fix the precedence. Only all four neighbours together give the all-around look.
// Otherwise a brick behind, or one on both sides, gives the look that a lone web has too. After
// that a single side outranks the front, so left and front together still give the left look, and
// the front look needs the front neighbour alone.
TEST(WebBrickLook, EachSetOfRecordedNeighboursPicksItsLook) {
  using M = WebBrick::BrickModel;
  struct Case {
    bool behind, left, right, front;
    M look;
  };
  const Case cases[] = {
      {false, false, false, false, M::BricksBothSidesOrBehindModel},  // alone
      {true, true, true, true, M::BricksAllAroundModel},
      {false, true, true, false, M::BricksBothSidesOrBehindModel},
      {true, false, false, false, M::BricksBothSidesOrBehindModel},
      {true, true, false, true, M::BricksBothSidesOrBehindModel},
      {false, true, false, false, M::BrickOnLeftModel},
      {false, true, false, true, M::BrickOnLeftModel},
      {false, false, true, false, M::BrickOnRightModel},
      {false, false, true, true, M::BrickOnRightModel},
      {false, false, false, true, M::BrickInFrontModel},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.behind << c.left << c.right << c.front);
    EXPECT_EQ(WebBrick::ModelFor(c.behind, c.left, c.right, c.front), c.look);
  }
}

TEST(BrickPowSlam, AllOfFourOrFewerAndTheShareOfMore) {
  // Up to four candidates are all damaged whatever the share, so {1, 0} still gives 1. Above four
  // the share decides and the fraction is dropped: 5 x 0.25 = 1.25 gives 1, and 10 x 0.25 = 2.5
  // gives 2. A share of 2 is held to the number of candidates, 20 of 20.
  struct Case {
    int candidates;
    float share;
    int damaged;
  };
  const Case cases[] = {{0, 0.25f, 0}, {1, 0, 1}, {4, 0.25f, 4}, {5, 0.25f, 1}, {10, 0.25f, 2},
                        {10, 0.5f, 5}, {7, 1, 7}, {9, 0, 0},     {20, 2, 20}};
  for (const auto& c : cases)
    EXPECT_EQ(BrickPow::SlamCount(c.candidates, c.share), c.damaged) << c.candidates << " at " << c.share;
}

class DirectionBounce : public ::testing::Test {
 protected:
  // The brick is posed and its fields are set directly, without an Init. The position (3, 0, 7) is
  // away from the origin so that a ball restarted at the brick's centre can be told from one
  // restarted at zero.
  DirectionBrick& Make(DirectionBrick::DirectionType type, float yaw, BrickState state) {
    auto* go = engine::GameObject::Create("Arrow");
    go->transform().SetRotation(engine::Quaternion::Euler({0, yaw, 0}));
    go->transform().SetPosition({3, 0, 7});
    auto* brick = go->AddComponent<DirectionBrick>();
    brick->_directionType = type;
    brick->_brickState = state;
    return *brick;
  }
  // Each call makes a new ball, so nothing carries over from one bounce to the next.
  Projectile& Ball() { return *engine::GameObject::Create("Ball")->AddComponent<Projectile>(); }
  // Being a fixture member, it exists before Make or Ball creates an object, and the randomizer
  // test steps time with it.
  engine::testing::Harness harness;
};

TEST_F(DirectionBounce, StraightAngledAndBlockedBricksSendTheBallTheirWay) {
  using T = DirectionBrick::DirectionType;
  // Either component of a unit vector at 45 degrees, about 0.7071.
  const float r = std::sqrt(0.5f);
  struct Case {
    T type;
    float yaw;
    BrickState state;
    engine::Vector3 hit, normal, out;
    bool fromCentre;
  };
  // A straight brick ignores how it was hit: yaw 0 sends the ball along +z and yaw 90 along +x. An
  // angled one adds 45 degrees to its yaw, so 270 becomes 315, which is (-r, 0, r). The blocked
  // row is a plain reflection: the hit (0.6, 0, 0.8) on a normal of (0, 0, -1) only flips z, to
  // -0.8.
  const Case cases[] = {
      {T::Straight, 0, BrickState::Normal, {0.6f, 0, 0.8f}, {0, 0, -1}, {0, 0, 1}, true},
      {T::Straight, 0, BrickState::Normal, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, true},
      {T::Straight, 90, BrickState::Normal, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, true},
      {T::Angled, 0, BrickState::Normal, {0, 0, 1}, {0, 0, -1}, {r, 0, r}, true},
      {T::Angled, 270, BrickState::Normal, {0, 0, 1}, {0, 0, -1}, {-r, 0, r}, true},
      // Blocked, it is a wall.
      {T::Straight, 0, BrickState::Blocked, {0.6f, 0, 0.8f}, {0, 0, -1}, {0.6f, 0, -0.8f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " yaw " << c.yaw);
    DirectionBrick& brick = Make(c.type, c.yaw, c.state);
    BounceData record;
    record.Reset();
    // The last argument is false for a real shot; the randomizer test passes true for the aiming
    // preview.
    brick.GetBounceData(record, Ball(), {}, c.hit, c.normal, false);
    EXPECT_TRUE(record.MadeBounce);
    EXPECT_NEAR(record.BounceDirection.x, c.out.x, 1e-4f);
    EXPECT_NEAR(record.BounceDirection.z, c.out.z, 1e-4f);
    EXPECT_EQ(record.UseNewRayStart, c.fromCentre);
    // The new start must be the brick's own position from Make. A blocked brick sets no new start,
    // so its fields are not looked at.
    if (c.fromCentre) {
      EXPECT_NEAR(record.NewRayStart.x, 3, 1e-4f);
      EXPECT_NEAR(record.NewRayStart.z, 7, 1e-4f);
      EXPECT_FALSE(record.ExplodeBomb);
    }
  }
}

// The steps build on each other and their order matters: a preview, a roll while unused, a real
// hit, a roll once used, and a second Init on the same brick.
TEST_F(DirectionBounce, TheOneTimeRandomizerIsUsedUpOnlyByABallAndBreaksAtItsNextRoll) {
  auto* go = engine::GameObject::Create("OneTime");
  auto* bumper = go->AddComponent<RandomizerBrickOneTime>();
  bumper->_brickConfig = std::make_shared<BrickConfig>();
  BrickData record;
  record.Health = 1;
  bumper->Init(record, nullptr);
  ASSERT_TRUE(bumper->Alive());
  BounceData bounce;
  bounce.Reset();
  bumper->GetBounceData(bounce, Ball(), {}, {0, 0, 1}, {0, 0, -1}, true);
  EXPECT_FALSE(bounce.MadeBounce) << "the aiming preview passes over it";
  EXPECT_FALSE(bumper->Activated());
  EXPECT_EQ(bumper->ShotDirectionIndex(), 1) << "nor does the preview advance the send-out";

  // Untouched, it rolls like any brick.
  bumper->RollBrick(1);
  EXPECT_TRUE(bumper->Alive());
  EXPECT_TRUE(bumper->IsRolling());
  // Gives the first roll time to end, so that the IsRolling check after the second RollBrick
  // speaks of that call alone.
  harness.Step(120);

  bounce.Reset();
  bumper->GetBounceData(bounce, Ball(), {}, {0, 0, 1}, {0, 0, -1}, false);
  EXPECT_TRUE(bounce.MadeBounce);
  // The same call that did nothing as a preview now marks the brick as used and moves the send-out
  // index from 1 to 2.
  EXPECT_TRUE(bumper->Activated());
  EXPECT_EQ(bumper->ShotDirectionIndex(), 2);
  bumper->RollBrick(1);
  EXPECT_FALSE(bumper->Alive()) << "used, it breaks instead of rolling";
  EXPECT_FALSE(bumper->IsRolling());

  // Back from the pool it is fresh, and keeps its place in the send-out turn.
  bumper->Init(record, nullptr);
  // Init clears the used mark but leaves the index at 2, so code that reuses a brick must not
  // expect the index to start again at 1.
  EXPECT_FALSE(bumper->Activated());
  EXPECT_EQ(bumper->ShotDirectionIndex(), 2);
}

}  // namespace
}  // namespace Quenzo

namespace Quenzo {
namespace {

// The board has columns 0 to 4 and rows 0 to 7, and the brick stands at column 2, row 3, with (10,
// 0, 20) as its world position. Its own cell is not in the list. The beam's end lies size minus
// index away going up, 8 - 3 = 5 to z 25, and the index itself away going down, 3 to z 17.
// Combined flags match no direction: no cells, and the end stays at the start.
TEST(LaserBeams, EachDirectionFlagDamagesItsCellsAndEndsAtTheBoardsEdge) {
  using V = engine::Vector3Int;
  const engine::Vector2Int grid{5, 8};
  const V at{2, 1, 3};
  struct Case {
    int flag;
    std::vector<V> cells;
    engine::Vector3 end;
  };
  const Case cases[] = {
      {LaserBrick::Forward, {{2, 1, 4}, {2, 1, 5}, {2, 1, 6}, {2, 1, 7}}, {10, 0, 25}},
      {LaserBrick::Backward, {{2, 1, 2}, {2, 1, 1}, {2, 1, 0}}, {10, 0, 17}},
      {LaserBrick::Right, {{3, 1, 3}, {4, 1, 3}}, {13, 0, 20}},
      {LaserBrick::Left, {{1, 1, 3}, {0, 1, 3}}, {8, 0, 20}},
      {LaserBrick::Forward | LaserBrick::Left, {}, {10, 0, 20}},  // one flag at a time
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flag);
    EXPECT_EQ(LaserBrick::BeamCells(c.flag, at, grid), c.cells);
    const engine::Vector3 end = LaserBrick::BeamEnd(c.flag, {10, 0, 20}, at, grid);
    EXPECT_NEAR(end.x, c.end.x, 1e-5f);
    EXPECT_NEAR(end.z, c.end.z, 1e-5f);
  }
}

TEST(LaserBeams, TheSecondKindExaminesItsOwnCellOutToTheGridsSizeAlongItsMarker) {
  using V = engine::Vector3Int;
  // The unequal sizes tell the axes apart: a beam along z lists four cells and one along x three.
  // The list starts with the brick's own cell and is not cut at the board, so from row 1 it runs
  // on to row 4 or down to row -2.
  const engine::Vector2Int grid{3, 4};
  const V at{1, 0, 1};
  EXPECT_EQ(LaserBrickV2::BeamCells({0, 0, 1}, at, grid), (std::vector<V>{{1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 0, 4}}));
  EXPECT_EQ(LaserBrickV2::BeamCells({0.1f, 0, -0.99f}, at, grid),
            (std::vector<V>{{1, 0, 1}, {1, 0, 0}, {1, 0, -1}, {1, 0, -2}}));
  EXPECT_EQ(LaserBrickV2::BeamCells({-1, 0, 0}, at, grid), (std::vector<V>{{1, 0, 1}, {0, 0, 1}, {-1, 0, 1}}));
  EXPECT_EQ(LaserBrickV2::BeamCells({1, 0, 0}, at, grid), (std::vector<V>{{1, 0, 1}, {2, 0, 1}, {3, 0, 1}}));
  // Diagonal, the first direction tested wins; too far from any, none.
  EXPECT_EQ(LaserBrickV2::BeamCells({0.7071f, 0, 0.7071f}, at, grid).size(), 4u);
  // A part of 0.45 along an axis is too little for a match, while 0.7071 is enough. In the
  // diagonal case above, the four cells show that z was chosen, since x would have given three.
  EXPECT_TRUE(LaserBrickV2::BeamCells({0.45f, 0, -0.45f}, at, grid).empty());
  EXPECT_TRUE(LaserBrickV2::BeamCells({0, 1, 0}, at, grid).empty());
}

}  // namespace
}  // namespace Quenzo
