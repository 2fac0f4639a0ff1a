/*
 * Fires balls over a small simulated board and checks their snapped headings, contacts, crossing
 * of the player's line and return to the backpack. The flight tests build a Board, equip a ball,
 * fire it with a heading and a start position, then step the fixture's harness until a condition
 * holds or some time has passed. Headings are degrees turned from +z towards +x, and the line lies
 * at z 2. Tests that change a value in Game() do so before they build the Board.
 */
#include <cmath>

#include "combat/BackPackStack.h"
#include "combat/CharacterBackPack.h"
#include "combat/CharacterProjectiles.h"
#include "config/ConfigJson.h"
#include "config/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"
#include "support/VectorAsserts.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using engine::Vector3;
using Quenzo::Projectile;

TEST(SnapHeading, RoundsToTheNearestWholeDegreeWithHalvesToEven) {
  struct Case {
    double from, to;
  };
  // The halves show the tie rule: 12.5 goes down to 12 and 13.5 goes up to 14, each to the even
  // neighbour, and the negative pair mirrors this.
  for (const Case c : {Case{12.4, 12}, Case{12.5, 12}, Case{13.5, 14}, Case{-12.5, -12}, Case{-13.5, -14},
                       Case{179.6, 180}, Case{90, 90}, Case{0, 0}}) {
    const double r = c.from * 3.14159265358979323846 / 180.0;
    // Sine goes into x and cosine into z, so heading 0 points along +z and 90 along +x.
    const Vector3 v(static_cast<float>(std::sin(r)), 0, static_cast<float>(std::cos(r)));
    const Vector3 snapped = Projectile::SnapHeading(v);
    // 180 and -180 name the same heading, so the case that snaps to 180 may come back with either
    // sign; only the sizes are compared.
    EXPECT_NEAR(std::fabs(HeadingOf(snapped)), std::fabs(c.to), 1e-3) << "from " << c.from;
    EXPECT_EQ(snapped.y, 0);
    EXPECT_NEAR(snapped.Magnitude(), 1, 1e-6);
  }
}

// A zero vector has no heading to round, so a fixed direction comes back instead of a division by
// its zero length.
TEST(SnapHeading, ZeroGivesWorldForward) {
  ExpectNear(Projectile::SnapHeading(Vector3::zero), Vector3::forward, 1e-6f);
}

class BallFlight : public CombatFixture {};

// The ball leaves at 45 degrees, bounces off the bottom of a brick and off the right wall,
// crosses back over the aiming line and is taken back into the backpack.
TEST_F(BallFlight, FollowsThePinnedPathOfContactsAndHeadingsAndComesBack) {
  Board board;
  auto& brick = board.AddBrick({7, 0, 5}, 10);
  board.Equip("projectile-standard", 1, 1);
  auto& ball = board.Fire(45, {4, 0, 1});

  // The limit of 600 keeps a ball that never comes back from stalling the run; the checks below
  // mean nothing before the crossing, hence the ASSERT.
  ASSERT_TRUE(harness.StepUntil([&] { return ball.CrossedBackOverLine(); }, 600));
  struct Expected {
    const char* collider;
    Vector3 point, normal;
    float heading;
  };
  // Each heading is the one after the contact. From (4, 1) at 45 degrees x and z grow alike, so
  // the centre is at (7.25, 4.25) when the ball touches the brick's bottom at z 4.5, which makes
  // its radius 0.25. Flipping z gives 135; the wall then flips x and gives -135.
  const Expected table[] = {
      {"Brick7_5", {7.25f, 0, 4.5f}, {0, 0, -1}, 135},
      {"RightWall", {9.5f, 0, 2.26f}, {-1, 0, 0}, -135},
  };
  // Must stop the test on a mismatch, because the loop indexes contacts by the table's length.
  ASSERT_EQ(ball.contacts.size(), std::size(table));
  for (size_t i = 0; i < std::size(table); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ball.contacts[i].collider, table[i].collider);
    ExpectNear(ball.contacts[i].point, table[i].point, 1e-3f);
    ExpectNear(ball.contacts[i].normal, table[i].normal, 1e-5f);
    EXPECT_NEAR(ball.contacts[i].heading, table[i].heading, 1e-3f);
  }
  // One hit takes 3 from 10. The wall adds to the bounces below but not to the hits, hence 1 hit
  // and 2 bounces.
  EXPECT_FLOAT_EQ(brick.Health(), 7);
  EXPECT_EQ(ball.HitsThisTurn(), 1);
  EXPECT_EQ(ball.BouncesMadeThisTurn(), 2);
  // Crossed where the line meets x of about 9; the return place is clamped into the board.
  ExpectNear(ball.ReturnPositionOnLine(), {8, 0, 2}, 1e-4f);
  EXPECT_FALSE(ball.IsTraveling());

  ASSERT_TRUE(harness.StepUntil([&] { return ball.InBackPack(); }, 120));
  // Being back in the backpack takes at least 0.3 seconds from the crossing, so the return is a
  // movement of its own and not a jump.
  EXPECT_GE(ball.TimeSinceCrossedLine(), 0.3f);
  EXPECT_EQ(board.Player().CharacterBackPack()->ProjectileStack()->ItemsInBackPack(), 1);
  harness.StepSeconds(0.5f);
  EXPECT_EQ(ball.transform().parent(), &board.Player().CharacterBackPack()->ProjectileStack()->transform());
}

TEST_F(BallFlight, BallPassesBrickItWouldKill) {
  Board board;
  // Health 2 against the ball's damage multiplier of 3: the ball goes straight through.
  auto& weak = board.AddBrick({4, 0, 6}, 2);
  auto& strong = board.AddBrick({4, 0, 10}, 40);
  board.Equip("projectile-standard", 1, 1);
  auto& ball = board.Fire(0, {4, 0, 1});
  ASSERT_TRUE(harness.StepUntil([&] { return ball.CrossedBackOverLine(); }, 600));
  // Out through the weak one and back off the strong one; the broken one's collider went
  // off when it died, so the way back is clear.
  struct Expected {
    const char* collider;
    float heading;
  };
  // Passing through still logs a contact and counts as a hit, but leaves the heading at 0; only
  // the strong brick turns the ball round to 180. Its health goes from 40 to 37.
  const Expected table[] = {{"Brick4_6", 0}, {"Brick4_10", 180}};
  ASSERT_EQ(ball.contacts.size(), std::size(table));
  for (size_t i = 0; i < std::size(table); ++i) {
    EXPECT_EQ(ball.contacts[i].collider, table[i].collider);
    EXPECT_NEAR(std::fabs(ball.contacts[i].heading), table[i].heading, 1e-3f);
  }
  EXPECT_FALSE(weak.Alive());
  EXPECT_FLOAT_EQ(strong.Health(), 37);
  EXPECT_EQ(ball.HitsThisTurn(), 2);
}

TEST_F(BallFlight, KeepsItsFiringHeightAndAWholeDegreeHeading) {
  Board board;
  board.AddBrick({6, 0, 9}, 50);
  board.Equip("projectile-standard", 1, 1);
  auto& ball = board.Fire(17, {4, 0.2f, 1});
  // Checked on every frame, not just at the end, so drift in height or heading shows even if a
  // later bounce would hide it.
  for (int frame = 0; frame < 120 && !ball.CrossedBackOverLine(); ++frame) {
    harness.Step();
    EXPECT_FLOAT_EQ(ball.transform().position().y, 0.2f);
    const float heading = HeadingOf(ball.Direction());
    EXPECT_NEAR(heading, std::round(heading), 1e-3f);
  }
  // Without a bounce the loop would have tested nothing but straight flight.
  EXPECT_FALSE(ball.contacts.empty());
}

TEST_F(BallFlight, AFrameWithoutTimeNeitherCastsNorMoves) {
  Board board;
  board.Equip("projectile-standard", 1, 1);
  auto& ball = board.Fire(30, {4, 0, 1});
  // A few normal frames first, so that there is a measured velocity to keep when time stops.
  harness.Step(3);
  const Vector3 at = ball.transform().position();
  const Vector3 velocity = ball.Velocity();
  board.Controller().SetTimeScaleInstant(0);
  harness.Step(5);
  EXPECT_EQ(ball.transform().position(), at);
  EXPECT_NEAR(HeadingOf(ball.Direction()), 30, 1e-3f);
  // The measured velocity is kept, not divided by a frame of no length.
  EXPECT_EQ(ball.Velocity(), velocity);
  EXPECT_FALSE(std::isnan(ball.Velocity().x));
}

TEST_F(BallFlight, TheTwentyFirstHitOfAFrameEndsItsMoveWhereTheFrameBegan) {
  // Fast enough that the way of a single frame needs more hits in the narrow corridor than the
  // limit of 20 allows.
  Game().ProjectileSpeedDefault = 180;
  Board board;
  // A corridor barely wider than the ball.
  board.AddWall("CorridorLeft", {3.2f, 0, 10}, {1, 2, 4});
  // The walls' inner faces lie at x 3.7 and 4.3. A ball of radius 0.25 has only 0.1 of play
  // between them, so it hits again after every 0.1 of travel.
  board.AddWall("CorridorRight", {4.8f, 0, 10}, {1, 2, 4});
  board.Equip("projectile-standard", 1, 1);
  auto& ball = board.Fire(90, {4, 0, 10});
  harness.Step();
  // The 20 permitted hits plus the one that exceeds the limit; that last one is logged as a
  // contact too.
  EXPECT_EQ(ball.contacts.size(), 21u);
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "Projectile exceeding '20' interations"));
  ExpectNear(ball.transform().position(), {4, 0, 10}, 1e-5f);
  // The next frame goes on from there along the new heading.
  const float heading = ball.contacts.back().heading;
  // The position is put back but the heading is not. Each hit swaps 90 and -90, so after 21 hits,
  // an odd number, the ball heads at -90.
  EXPECT_NEAR(HeadingOf(ball.Direction()), heading, 1e-3f);
}

TEST_F(BallFlight, IsNotCountedAsCrossingBackInItsFirstFifthOfASecond) {
  Board board;
  board.Equip("projectile-standard", 1, 1);
  // Fired from the board side towards the player: over the line almost at once.
  auto& ball = board.Fire(180, {4, 0, 2.3f});
  harness.StepSeconds(0.1f);
  EXPECT_LT(ball.transform().position().z, 2);
  EXPECT_FALSE(ball.CrossedBackOverLine());
  // The ball is already below the line here. Once 0.2 seconds are reached, one more frame lets its
  // movement notice the crossing.
  harness.StepUntil([&] { return ball.TimeSinceFired() >= 0.2f; });
  harness.Step();
  EXPECT_TRUE(ball.CrossedBackOverLine());
}

TEST_F(BallFlight, TheReturnPlaceIsClampedIntoTheBoard) {
  Board board;
  board.Section().transform().SetPosition({10, 0, 0});
  // The bounds have to be generated again after the section has moved, as the clamp is expected to
  // follow its new place.
  board.Section()._levelSectionBounds->GenerateBounds(board.Section());
  board.Equip("projectile-standard", 1, 2);
  struct Case {
    float x, expected;
  };
  // With the section at x 10 the return range is 11 to 18. Heading 180 keeps x unchanged, so 10.4
  // is raised to the lower end and 18.9 lowered to the upper one.
  for (const Case c : {Case{10.4f, 11}, Case{18.9f, 18}}) {
    auto& ball = board.Fire(180, {c.x, 0, 2.5f});
    harness.StepUntil([&] { return ball.CrossedBackOverLine(); }, 120);
    EXPECT_FLOAT_EQ(ball.ReturnPositionOnLine().x, c.expected);
  }
}

TEST_F(BallFlight, LeavingTheBoardReturnsTheBallAtOnce) {
  Board board;
  board.Equip("projectile-standard", 1, 1);
  // Out through the open side below the player.
  auto& ball = board.Fire(180, {4, 0, 0.2f});
  EXPECT_FALSE(ball.CanCollect());
  // Rounded, its cell leaves the board once it is more than half a cell out.
  harness.StepUntil([&] { return ball.transform().position().z < -0.5f; }, 60);
  EXPECT_FALSE(ball.InBackPack());
  // Leaving is noticed by the next frame's movement, and that same frame puts the ball in the
  // backpack, without the 0.3 seconds a normal return takes.
  harness.Step();
  EXPECT_TRUE(ball.InBackPack());
}

TEST_F(BallFlight, WithoutCollectOnReturnACrossedBallWaitsForThePlayer) {
  Game().CollectBallsOnReturn = false;
  Board board;
  board.Equip("projectile-standard", 1, 1);
  auto& ball = board.Fire(0, {4, 0, 1});
  harness.StepUntil([&] { return ball.CrossedBackOverLine(); }, 600);
  harness.StepSeconds(1);
  EXPECT_FALSE(ball.InBackPack());
  EXPECT_TRUE(ball.CanCollect());
  // The crossed ball has stayed out for a full second although it could be collected; this call
  // brings it in at once, with no frame stepped in between.
  board.Player().CharacterProjectiles()->ReturnProjectilesToPlayer();
  EXPECT_TRUE(ball.InBackPack());
}

TEST_F(BallFlight, SlowingDownEasesTheBallToAStandstillThenReportsOnce) {
  Board board;
  board.Equip("projectile-standard", 1, 1);
  auto& ball = board.Fire(0, {4, 0, 1});
  const float start = ball.SpeedMultiplier();
  // A start of 0 would leave no room for the halfway value, which has to lie strictly between 0
  // and the start.
  ASSERT_GT(start, 0);
  int completions = 0;
  ball.SlowDownAndStop(0.5f, [&] { ++completions; });
  harness.StepSeconds(0.25f);
  EXPECT_GT(ball.SpeedMultiplier(), 0);
  EXPECT_LT(ball.SpeedMultiplier(), start);
  EXPECT_EQ(completions, 0);
  // Now 0.55 seconds in, just past the 0.5 asked for, so the multiplier is exactly 0 and the
  // callback has run.
  harness.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(ball.SpeedMultiplier(), 0);
  EXPECT_EQ(completions, 1);
  const Vector3 stopped = ball.transform().position();
  harness.StepSeconds(0.5f);
  ExpectNear(ball.transform().position(), stopped, 1e-5f);
  // The extra half second at a standstill must not run the callback again.
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace CombatTest
