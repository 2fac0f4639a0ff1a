// Occupancy, column and roll-decision tables of the brick container.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "level/sections/LevelSectionBricks.h"

namespace LevelTest {

using engine::Vector3Int;
using Quenzo::BrickData;
using Quenzo::LevelSectionData;

class BoardQueries : public LevelFixture {};

TEST_F(BoardQueries, OccupancyAndColumnQueriesFollowTheBrickBoxes) {
  LevelSectionData record = Record(10, 14);
  record.BrickData = {BrickRecord("wide", 3, 0, 9), BrickRecord("tall", 2, 0, 10), BrickRecord("standard", 6, 0, 11),
                      BrickRecord("standard", 6, 2, 11), BrickRecord("standard", 8, 0, 12)};
  for (int y = 0; y < 11; ++y) record.BrickData.push_back(BrickRecord("standard", 0, y, 13));
  auto& s = Build(record, false);
  auto& bricks = *s.Bricks();

  // height counts filled levels upward from the ground and stops at the first gap, while listed
  // counts filled levels wherever they are. Bricks at levels 0 and 2 of column 6,11 therefore give
  // height 1 but two entries.
  struct Column {
    int x, z;
    int height;
    size_t listed;
  };
  const Column columns[] = {
      {3, 9, 1, 1},    // the wide brick's left cell
      {4, 9, 1, 1},    // and its right cell: the same brick
      {2, 10, 2, 2},   // a tall brick fills two levels and is listed once per level
      {6, 11, 1, 2},   // a gap at level 1 ends the stack
      {5, 9, 0, 0},    // empty
      {0, 13, 10, 10}  // levels 0..9 only: the brick at level 10 is never seen
  };
  for (const auto& c : columns) {
    SCOPED_TRACE(testing::Message() << "column " << c.x << "," << c.z);
    EXPECT_EQ(bricks.GetHeightAtXZPositionLocal(c.x, c.z), c.height);
    EXPECT_EQ(bricks.GetAliveBricksInsideSectionAtXZPositionLocal(c.x, c.z).size(), c.listed);
  }
  EXPECT_EQ(bricks.GetAliveBrickInsideSectionAtGridPositionLocal(3, 0, 9),
            bricks.GetAliveBrickInsideSectionAtGridPositionLocal(4, 0, 9));
  // The wide brick covers x 3 and 4 in row 9. It is found at both cells and gives its own x both
  // times, hence 3 twice and not 3 and 4.
  EXPECT_EQ(bricks.GetAllXPositionsAtLowestHeight(9), (std::vector<int>{3, 3}));
  // Row 11 holds two bricks and is passed twice; the expected four entries mean a repeated row is
  // not merged.
  EXPECT_EQ(bricks.GetBricksInRows({11, 11}).size(), 4u);
  // No brick stands at any of these cells. Row 7 lies in front of the first playable row, 8, and x
  // -1 and 10 are just off a board whose columns run from 0 to 9, so all three count as blocked.
  EXPECT_TRUE(bricks.IsEnvironmentBrickAtXZPositionLocalOrWithinPlayableArea(4, 7));
  EXPECT_TRUE(bricks.IsEnvironmentBrickAtXZPositionLocalOrWithinPlayableArea(-1, 10));
  EXPECT_TRUE(bricks.IsEnvironmentBrickAtXZPositionLocalOrWithinPlayableArea(10, 10));
  EXPECT_FALSE(bricks.IsEnvironmentBrickAtXZPositionLocalOrWithinPlayableArea(4, 8));
}

TEST_F(BoardQueries, ADeadBrickStillAnswersThePlainLookupButNotTheAliveOne) {
  LevelSectionData record = Record(10, 14);
  record.BrickData = {BrickRecord("standard", 4, 0, 10)};
  auto& s = Build(record, false);
  auto* dead = s.Bricks()->BricksInsideSection()[0].Get();
  dead->Kill();
  // Killing leaves the brick in the list at index 0, and creating from the same record adds to
  // that list instead of replacing it. The cell now holds a dead brick at 0 and a living one at 1,
  // and the plain lookup returns the earlier.
  s.Bricks()->CreateFromData(record);
  auto* alive = s.Bricks()->BricksInsideSection()[1].Get();
  EXPECT_EQ(s.Bricks()->GetBrickAtGridPositionLocal(4, 0, 10), dead);
  EXPECT_EQ(s.Bricks()->GetAliveBrickInsideSectionAtGridPositionLocal(4, 0, 10), alive);
}

TEST_F(BoardQueries, RandomBricksNeverAskForMoreThanAreAlive) {
  LevelSectionData record = Record(10, 14);
  record.BrickData = {BrickRecord("standard", 1, 0, 10), BrickRecord("standard", 2, 0, 10),
                      BrickRecord("standard", 3, 0, 10)};
  auto& s = Build(record, false);
  s.Bricks()->BricksInsideSection()[0]->Kill();
  // Five are asked for, but one of the three is dead, so the result is cut to two different living
  // bricks. A negative count gives an empty list.
  const auto picked = s.Bricks()->GetRandomBricks(5);
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_NE(picked[0], picked[1]);
  for (auto* b : picked) EXPECT_TRUE(b->Alive());
  EXPECT_TRUE(s.Bricks()->GetRandomBricks(-1).empty());
}

TEST_F(BoardQueries, TheRollCheckDecidesRowsFrontToBackAndReservesTheBoxes) {
  struct Case {
    const char* name;
    std::vector<BrickData> bricks;
    std::vector<Vector3Int> rolls;  // cells of the bricks that may roll
    // Counts the boxes held for the next turn, including those of bricks that stay put. In the
    // last case the fixed brick adds one and the wide brick, examined at both its cells, adds two:
    // 3 in all with nothing rolling.
    size_t reserved;
  };
  const Case cases[] = {
      {"a free column rolls whole",
       {BrickRecord("standard", 2, 0, 9), BrickRecord("standard", 2, 0, 10)},
       {{2, 0, 9}, {2, 0, 10}},
       2},
      {"a brick that cannot roll holds back the column behind it",
       {BrickRecord("fixed", 2, 0, 9), BrickRecord("standard", 2, 0, 10), BrickRecord("standard", 2, 0, 11)},
       {},
       3},
      {"only ground bricks are examined",
       {BrickRecord("standard", 5, 0, 12), BrickRecord("standard", 5, 1, 12)},
       {{5, 0, 12}},
       1},
      {"a wide brick blocked at its first cell is examined again at its next",
       {BrickRecord("fixed", 3, 0, 9), BrickRecord("wide", 3, 0, 10)},
       {},
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LevelSectionData record = Record(10, 14);
    record.BrickData = c.bricks;
    auto& s = Build(record, false);
    const auto rollable = s.Bricks()->CheckFutureRollingBoundsForLevelBricks(1);
    std::vector<Vector3Int> cells;
    for (auto* b : rollable) cells.push_back(b->GridPosition());
    // The vectors are compared in order, so this also checks that the front row is decided first.
    // In the first case the brick in row 9 comes before the one in row 10, which can only move
    // into row 9 because the other leaves it.
    EXPECT_EQ(cells, c.rolls);
    EXPECT_EQ(s.Bricks()->NextTurnRotatedBounds().size(), c.reserved);
    // The section is destroyed and a step run before the next case, so its bricks cannot mix with
    // those of the next board.
    engine::Destroy(&s.gameObject());
    harness.Step();
  }
}

TEST_F(BoardQueries, AnEnvironmentCellInThePredictedBoxKeepsTheBrickWhereItIs) {
  LevelSectionData record = Record(10, 14);
  record.BrickData = {BrickRecord("standard", 4, 0, 10)};
  // The environment brick goes into its own list in the record, one row in front of the standard
  // brick, exactly where a roll of one row would take it.
  auto env = std::make_shared<BrickData>(BrickRecord("enviroment", 4, 0, 9));
  env->Type = Quenzo::BrickType::Enviroment;
  record.EnviromentBrickData = {env};
  auto& s = Build(record, false);
  EXPECT_TRUE(s.Bricks()->CheckFutureRollingBoundsForLevelBricks(1).empty());
  ASSERT_EQ(s.Bricks()->NextTurnRotatedBounds().size(), 1u);
  // A brick that may not roll reserves the cell it stands in, row 10, and not the predicted row 9.
  // That keeps bricks behind it from being given its place.
  EXPECT_EQ(s.Bricks()->NextTurnRotatedBounds()[0].position, (Vector3Int{4, 0, 10}));
  EXPECT_FALSE(s.IsPositionInsideSectionWalkable({4, 0, 9}));
  EXPECT_TRUE(s.IsPositionInsideSectionWalkable({4, 0, 8}));
}

TEST_F(BoardQueries, ClosestAndFurthestQueriesPickByDistanceAndRow) {
  LevelSectionData record = Record(10, 14);
  // The wall in row 8 is nearest in z but cannot be hurt, so the search passes over it to row 9,
  // where two bricks tie and the one recorded first wins.
  record.BrickData = {BrickRecord("wall", 4, 0, 8), BrickRecord("standard", 1, 0, 9), BrickRecord("standard", 8, 0, 9),
                      BrickRecord("standard", 4, 0, 13)};
  auto& s = Build(record, false);
  // A brick that cannot take damage is never the closest in z; of two equal rows the first.
  EXPECT_EQ(s.GetClosestDamageableZ<Quenzo::Brick>()->GridPosition(), (Vector3Int{1, 0, 9}));
  EXPECT_EQ(s.GetFurthestDamageableZ<Quenzo::Hittable>()->GridPosition(), (Vector3Int{4, 0, 13}));
  // This query goes by distance from a point: from x 7 the brick at x 8 is 1 away, the wall about
  // 3.2 and the brick at x 1 is 6.
  EXPECT_EQ(s.GetClosestDamageable<Quenzo::Brick>({7, 0, 9}, false, false)->GridPosition(), (Vector3Int{8, 0, 9}));
  EXPECT_EQ(s.GetDamageableAtPosition({8, 0, 9}), s.GetClosestDamageable({7, 0, 9}, false, false));
}

}  // namespace LevelTest
