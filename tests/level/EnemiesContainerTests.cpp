/*
 * Tests the container that holds a section's enemies: how it sorts them by depth, which of them an
 * event reaches, what its queries count and how area damage finds a shield. NotedEnemy replaces a
 * real enemy with switches for its state and a list of the events it heard. Tests place such
 * enemies under the container, have it collect them with FindEnemies or AddEnemy, call it and
 * compare the lists or the health.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelFixture.h"
#include "combat/Hittable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/LevelSectionEnemies.h"

using namespace Quenzo;

namespace {

// An enemy that writes down which events reached it.
class NotedEnemy : public BoardEnemy {
 public:
  EnemyData record;
  // The defaults describe a hostile enemy that can move and is ready. Each test flips just the
  // switch it is about.
  bool friendly = false, tools = true, toolsReady = true, ready = true;
  std::vector<std::string> heard;
  const EnemyData& RecordOnBoard() const override { return record; }
  const EnemyConfig* Config() const override { return nullptr; }
  bool LandingFromRolling() const override { return false; }
  void MoveEnemyToRolledPosition(int, Brick&) override {}
  void AttemptToMoveIntoPositionFromRoll(engine::Vector3Int) override {}
  void InitOnBoard(const EnemyData& data, LevelSection& section) override {
    record = data;
    Hittable::Init(&section);
    // The grid cell is used directly as the local position, so distances in these tests can be
    // read off the cells.
    transform().SetLocalPosition(data.GridPosition);
  }
  bool IsReady() const override { return ready; }
  bool IsFriend() const override { return friendly; }
  bool HasMovementTools() const override { return tools; }
  bool MovementToolsInitialized() const override { return toolsReady; }
  // Writes a different word for each value, so a test sees which order arrived as well as that one
  // did.
  void CanMove(bool canMove) override { heard.push_back(canMove ? "move" : "stop"); }
  void EnemyTurnStart() override { heard.push_back("turn"); }
  void EnemyLateTurn() override { heard.push_back("late"); }
  void PlayerEnteredAimMode() override { heard.push_back("aim"); }
  void PlayerFiredBalls() override { heard.push_back("fired"); }
  void RefreshPathFindingFSM() override { heard.push_back("path"); }
  Hittable* Shield() const override { return shield.Get(); }
  engine::Ref<Hittable> shield;
};

class EnemiesContainer : public LevelTest::LevelFixture {
 protected:
  LevelSectionEnemies& Enemies() { return *section->Enemies(); }
  // Creates the enemy as a child of the container, where FindEnemies picks it up. Until that call
  // or AddEnemy it is in neither list. A health of 0 places a dead enemy.
  NotedEnemy& Place(engine::Vector3 cell, float health = 10) {
    auto* go = engine::GameObject::Create("Enemy", &Enemies().transform());
    auto* enemy = go->AddComponent<NotedEnemy>();
    EnemyData data;
    data.GridPosition = cell;
    enemy->InitOnBoard(data, *section);
    enemy->SetHealth(health, 10);
    return *enemy;
  }
};

}  // namespace

TEST_F(EnemiesContainer, EnemiesAtOrBeyondTheDepthWaitOutside) {
  Build(LevelTest::Record(6, 8));
  // The section is 8 deep, so its rows are 0 to 7: z 7 is the last one inside and z 8 the first
  // one outside.
  NotedEnemy& near = Place({1, 0, 7});
  NotedEnemy& far = Place({2, 0, 8});
  Enemies().FindEnemies(*section);
  ASSERT_EQ(Enemies().EnemiesInsideSection().size(), 1u);
  EXPECT_EQ(Enemies().EnemiesInsideSection()[0].Get(), &near);
  ASSERT_EQ(Enemies().EnemiesOutsideSection().size(), 1u);
  EXPECT_EQ(Enemies().GetAliveEnemyOutsideSectionAtGridPositionLocal({2, 0, 8}), &far);
  // Moves the enemy from the outside list to the inside one, although its cell is still z 8. It
  // must not stay in both.
  Enemies().AddEnemy(far);
  EXPECT_TRUE(Enemies().EnemiesOutsideSection().empty());
  EXPECT_EQ(Enemies().EnemiesInsideSection().size(), 2u);
}

TEST_F(EnemiesContainer, EventsReachTheEnemiesTheTableNames) {
  Build(LevelTest::Record(6, 8));
  NotedEnemy& foe = Place({1, 0, 2});
  NotedEnemy& ally = Place({2, 0, 2});
  ally.friendly = true;
  NotedEnemy& dead = Place({3, 0, 2}, 0);
  NotedEnemy& busy = Place({4, 0, 2});
  busy.SetIsDoingSpecialRoutine(true);
  NotedEnemy& still = Place({5, 0, 2});
  still.tools = false;
  NotedEnemy& waiting = Place({1, 0, 9});
  Enemies().FindEnemies(*section);
  // The order of these calls is the order of the words expected below, since heard keeps them as
  // they arrive.
  Enemies().EnemyTurnStart();
  Enemies().EnemyLateTurnStart();
  Enemies().PlayerEnteredAimMode();
  Enemies().PlayerFiredBalls();
  Enemies().RefreshEnemyPathfinding();
  Enemies().SetIfEnemiesCanMove(false);
  const std::vector<std::string> all = {"turn", "late", "aim", "fired", "path", "stop"};
  EXPECT_EQ(foe.heard, all);
  // A friend is not told about aiming. Below, the dead one hears only the stop, the busy one
  // misses path finding, and the one without movement tools misses the stop.
  EXPECT_EQ(ally.heard, (std::vector<std::string>{"turn", "late", "fired", "path", "stop"}));
  EXPECT_EQ(dead.heard, (std::vector<std::string>{"stop"}));
  EXPECT_EQ(busy.heard, (std::vector<std::string>{"turn", "late", "aim", "fired", "stop"}));
  EXPECT_EQ(still.heard, (std::vector<std::string>{"turn", "late", "aim", "fired", "path"}));
  // Stands at z 9, outside the depth of 8, so no event reaches it.
  EXPECT_TRUE(waiting.heard.empty());
  EXPECT_TRUE(Enemies().EnemiesAreDoingSpecialRoutine());
  // Cleared first, so that the dead enemy is the only one left that can make the answer true.
  busy.SetIsDoingSpecialRoutine(false);
  dead.SetIsDoingSpecialRoutine(true);  // a dead one on the board still counts
  EXPECT_TRUE(Enemies().EnemiesAreDoingSpecialRoutine());
}

TEST_F(EnemiesContainer, QueriesSkipTheDeadAndMeasureStrictly) {
  Build(LevelTest::Record(6, 8));
  NotedEnemy& a = Place({1, 0, 1});
  Place({1, 0, 4}, 0);
  NotedEnemy& c = Place({3, 1, 1});
  Enemies().FindEnemies(*section);
  const engine::Vector3 centre = a.transform().position();
  EXPECT_EQ(Enemies().GetAliveEnemiesInRadius(centre, 2).size(), 1u) << "c is exactly 2 away";
  EXPECT_EQ(Enemies().GetAliveEnemiesInRadius(centre, 3).size(), 2u);
  // The same radius found two enemies above; the third argument of 1 leaves one of them.
  EXPECT_EQ(Enemies().GetAliveEnemiesInRadius(centre, 3, 1).size(), 1u);
  // The comparison is strict, so with radius 0 even the enemy standing on the centre is not within
  // it.
  EXPECT_TRUE(Enemies().GetAliveEnemiesInRadius(centre, 0).empty());
  // The box covers x 3 and z 0 to 1 with height 1, and c stands at y 1, right on top. Without
  // width, as in the next check, it covers no cell.
  EXPECT_EQ(Enemies().GetAliveEnemyOnTopOfBoundsPosition({{3, 0, 0}, {1, 1, 2}}), &c);
  EXPECT_EQ(Enemies().GetAliveEnemyOnTopOfBoundsPosition({{3, 0, 0}, {0, 1, 2}}), nullptr);
  EXPECT_EQ(Enemies().GetEnemiesStartPositionAtXZPositionLocal(1, 4).size(), 1u) << "dead ones too";
  EXPECT_TRUE(Enemies().HasAliveEnemiesInsideSection());
  a.SetHealth(0, 10);
  c.SetHealth(0, 10);
  EXPECT_FALSE(Enemies().HasAliveEnemiesInsideSection());
  // Unlike the query above, this one still counts enemies whose health has run out.
  EXPECT_TRUE(Enemies().HasEnemies());
}

TEST_F(EnemiesContainer, ReadinessAndTheCarryRoutineNeverWaitForever) {
  Build(LevelTest::Record(6, 8));
  NotedEnemy& unready = Place({1, 0, 1});
  unready.ready = false;
  NotedEnemy& stuck = Place({2, 0, 1});
  stuck.toolsReady = false;
  NotedEnemy& still = Place({3, 0, 1});
  still.tools = false;
  Enemies().FindEnemies(*section);
  EXPECT_FALSE(Enemies().EnemiesPositionedAndReady());
  unready.ready = true;
  // Only the ready switch held the answer back: an enemy with unfinished movement tools and one
  // with none do not.
  EXPECT_TRUE(Enemies().EnemiesPositionedAndReady());

  engine::LogCapture capture;
  bool ended = false;
  // The lambda captures nothing and takes its data as parameters. Parameters are kept in the
  // coroutine's frame, while captures would die with the temporary lambda at the end of this
  // statement.
  Enemies().StartRoutine([](LevelSectionEnemies& e, bool& done) -> engine::Routine {
    co_await e.CheckForCarriedDamageable(10);
    done = true;
  }(Enemies(), ended));
  harness.Step(15);
  // The stuck enemy's tools are never made ready, so reaching this flag shows that the wait gives
  // up by itself.
  EXPECT_TRUE(ended);
  EXPECT_TRUE(capture.Contains("has no movement tools; it carries nothing"));
  EXPECT_TRUE(capture.Contains("never got its movement ready; it carries nothing"));
}

TEST_F(EnemiesContainer, AnUnknownEnemyIdStopsTheSectionsEnemiesWithALine) {
  LevelSectionData record = LevelTest::Record(6, 8);
  EnemyData unknown;
  unknown.ID = "nobody";
  // Two identical bad records: if loading went on after the first, the same error would be logged
  // twice.
  record.EnemyData = {unknown, unknown};
  engine::LogCapture capture;
  // The capture has to exist before this call, because the error is logged while the section is
  // built.
  Build(record);
  EXPECT_TRUE(capture.Has(engine::LogLevel::Error, "Could not find Enemy with ID 'nobody'"));
  int stops = 0;
  for (const auto& line : capture.Lines())
    if (line.text.find("Could not find Enemy") != std::string::npos) ++stops;
  EXPECT_EQ(stops, 1) << "the second record is not tried";
  EXPECT_FALSE(Enemies().HasEnemies());
}

// The board asks a hittable for its shield, whatever its kind: area damage that reaches an
// enemy hurts the shield it answers with when the shield stands within the blast too.
TEST_F(EnemiesContainer, AreaDamageReachingAnEnemyHurtsTheShieldItAnswersWithinTheRadius) {
  Build(LevelTest::Record(10, 14));
  // Measured from the blast at (4, 0, 6) with radius 5, guarded is 0 away, far 4, nearShield 1 and
  // farShield 6, so only farShield is out of reach.
  NotedEnemy& guarded = Place({4, 0, 6}, 100);
  NotedEnemy& far = Place({8, 0, 6}, 100);
  NotedEnemy& nearShield = Place({4, 0, 5}, 100);
  NotedEnemy& farShield = Place({4, 0, 12}, 100);
  guarded.shield = &nearShield;
  far.shield = &farShield;
  // Only the two guarded ones stand on the board; their shields are theirs alone.
  Enemies().AddEnemy(guarded);
  // Added by hand because FindEnemies would also collect the shields, which are children of the
  // container too.
  Enemies().AddEnemy(far);
  section->StartAreaDamageRoutine({4, 0, 6}, 5, 10, DamageType::Standard, true, false);
  EXPECT_FLOAT_EQ(guarded.Health(), 90);
  // One hit of 10 from 100. A shield reached both as an enemy and as a shield would lose more.
  EXPECT_FLOAT_EQ(nearShield.Health(), 90);
  EXPECT_FLOAT_EQ(far.Health(), 90);
  EXPECT_FLOAT_EQ(farShield.Health(), 100) << "the far shield stands outside the blast";
}
