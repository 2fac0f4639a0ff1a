// Real balls, kills, falls, area damage, completion and a scripted enemy turn on a section
// built from its record.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "combat/CharacterProjectiles.h"
#include "combat/Projectile.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "level/sections/LevelSectionBricks.h"

namespace LevelTest {

using engine::Vector3Int;
using Quenzo::Brick;
using Quenzo::LevelSectionData;

class Battle : public LevelFixture {};

TEST_F(Battle, ARealBallKillsARealBrickAndWhatStoodAboveFalls) {
  LevelSectionData record = Record(10, 14);
  // Health 2 against the ball's 3: the first hit kills; the brick above settles on the ground.
  record.BrickData = {BrickRecord("standard", 4, 0, 10, 2), BrickRecord("standard", 4, 1, 10, 20)};
  auto& s = Build(record);
  EquipBalls(1);
  Brick* bottom = BrickAt(4, 0, 10);
  Brick* top = BrickAt(4, 1, 10);
  ASSERT_TRUE(bottom && top);
  // From just behind the line, which lies at z 4.5 before the aiming row.
  Fire({4, 0, 4}, {0, 0, 1});
  ASSERT_TRUE(harness.StepUntil([&] { return !bottom->Alive(); }, 600));
  EXPECT_EQ(top->DamageableBounds().position.y, 0);
  ASSERT_TRUE(harness.StepUntil([&] { return !top->IsFallingY(); }, 120));
  EXPECT_EQ(top->GridPosition(), (Vector3Int{4, 0, 10}));
  EXPECT_EQ(BrickAt(4, 0, 10), top);
  EXPECT_FALSE(s.CompleteCheck());
}

TEST_F(Battle, NothingFallsInTheRowsUpToTheEndOfTheAttackZone) {
  LevelSectionData record = Record(10, 14);
  record.BrickData = {BrickRecord("standard", 2, 0, 7), BrickRecord("standard", 2, 1, 7),
                      BrickRecord("standard", 3, 0, 8), BrickRecord("standard", 3, 1, 8)};
  auto& s = Build(record, false);
  BrickAt(2, 0, 7)->Kill();
  BrickAt(3, 0, 8)->Kill();
  (void)s;
  EXPECT_NE(BrickAt(2, 1, 7), nullptr);  // row 7 is the zone's last row
  EXPECT_EQ(BrickAt(3, 1, 8), nullptr);  // row 8 is playable: the top brick settled
  EXPECT_NE(BrickAt(3, 0, 8), nullptr);
}

TEST_F(Battle, AWideBrickStaysUpUntilNoBrickHoldsIt) {
  LevelSectionData record = Record(10, 14);
  record.BrickData = {BrickRecord("standard", 3, 0, 10), BrickRecord("standard", 4, 0, 10),
                      BrickRecord("wide", 3, 1, 10)};
  auto& s = Build(record, false);
  Brick* wide = BrickAt(3, 1, 10);
  ASSERT_NE(wide, nullptr);
  BrickAt(3, 0, 10)->Kill();
  EXPECT_EQ(wide->DamageableBounds().position.y, 1);
  BrickAt(4, 0, 10)->Kill();
  EXPECT_EQ(wide->DamageableBounds().position.y, 0);
  (void)s;
}

TEST_F(Battle, AreaDamageHitsNearestFirstWithItsFallOff) {
  LevelSectionData record = Record(10, 14);
  record.BrickData = {BrickRecord("standard", 5, 0, 10, 100), BrickRecord("standard", 2, 0, 10, 100),
                      BrickRecord("standard", 4, 0, 9, 100), BrickRecord("standard", 9, 0, 10, 100)};
  auto& s = Build(record, false);
  Brick* side = BrickAt(5, 0, 10);    // 0.2 from the centre
  Brick* near = BrickAt(4, 0, 9);     // 1.28
  Brick* middle = BrickAt(2, 0, 10);  // 2.8
  Brick* far = BrickAt(9, 0, 10);     // 4.2, outside a radius of 4
  const engine::Vector3 centre{4.8f, 0, 10};
  s.StartAreaDamageRoutine(centre, 4, 10, Quenzo::DamageType::Standard, false, true);
  // The blast spreads 0.025 s per target: only the nearest is hit in the first frame.
  EXPECT_FLOAT_EQ(side->Health(), 100 - 10 * 0.9f);
  EXPECT_FLOAT_EQ(near->Health(), 100);
  harness.StepSeconds(0.2f);
  auto falloff = [&](Brick* b) { return 1 - engine::Distance(b->Position(), centre) / 4; };
  EXPECT_NEAR(near->Health(), 100 - 10 * falloff(near), 1e-4f);
  EXPECT_NEAR(middle->Health(), 100 - 10 * falloff(middle), 1e-4f);
  EXPECT_FLOAT_EQ(far->Health(), 100);
  // A target exactly at the radius takes nothing; an instant blast hits everything at once.
  const float middleBefore = middle->Health();
  s.StartAreaDamageRoutine({4, 0, 10}, 5, 10, Quenzo::DamageType::Standard, true, false);
  EXPECT_FLOAT_EQ(far->Health(), 100);
  EXPECT_FLOAT_EQ(middle->Health(), middleBefore - 10);
}

TEST_F(Battle, ABrickBlastHoldsTheTurnUntilItHasSpreadAndCountsItsKill) {
  LevelSectionData record = Record(10, 14);
  // The blast deals 4 × 0.6 at one cell's distance: enough for the neighbours' 2.
  record.BrickData = {BrickRecord("bomb", 4, 0, 10, 4), BrickRecord("standard", 5, 0, 10, 2),
                      BrickRecord("standard", 3, 0, 10, 2)};
  auto& s = Build(record, false);
  Brick* bomb = BrickAt(4, 0, 10);
  auto* projectiles = character->CharacterProjectiles();
  const int before = projectiles->DamageablesDestroyedThisTurn();
  bomb->Kill();
  EXPECT_EQ(projectiles->DamageablesDestroyedThisTurn(), before + 2);  // the bomb, and its first blast target
  EXPECT_TRUE(bomb->IsDoingSpecialRoutine());
  EXPECT_TRUE(s.Bricks()->BricksAreDoingSpecialRoutine());
  harness.StepSeconds(0.2f);
  EXPECT_FALSE(s.Bricks()->BricksAreDoingSpecialRoutine());
  EXPECT_EQ(projectiles->DamageablesDestroyedThisTurn(), before + 3);
  EXPECT_TRUE(s.CompleteCheck());
}

TEST_F(Battle, CompletionIgnoresWhatCannotBeHurtButWaitsForRowsOutside) {
  LevelSectionData record = Record(10, 14);
  record.BrickData = {BrickRecord("wall", 4, 0, 9), BrickRecord("standard", 4, 0, 10, 2),
                      BrickRecord("standard", 4, 0, 15, 5)};
  auto& s = Build(record);
  ASSERT_EQ(s.Bricks()->BricksOutsideSection().size(), 1u);
  BrickAt(4, 0, 10)->Kill();
  EXPECT_FALSE(s.HasAliveDamageablesInsideSection());
  EXPECT_TRUE(s.HasAliveDamageablesOutsideSection());
  EXPECT_FALSE(s.CompleteCheck());
  s.Bricks()->BricksOutsideSection()[0]->Kill();
  EXPECT_TRUE(s.CompleteCheck());

  controller->SetGameInProgress(true);
  harness.Step();
  EXPECT_TRUE(s.BattleComplete());
  EXPECT_FALSE(s.GetAimingTrigger()->gameObject().activeSelf());
}

// One enemy turn as the game controller runs it: prepare, roll, drop the waiting rows in.
engine::Routine EnemyTurn(Quenzo::LevelSection& s, Quenzo::GameController& controller) {
  controller.MarkTurnStart();
  s.EnemyTurnBegin();
  s.Bricks()->PreBricksRoll();
  co_await s.Bricks()->RollBricks(1);
  co_await s.AddDamageablesToLevelSectionRoutine();
  s.PostBricksRolled();
  s.EnemyTurnEnd();
  s.IncrimentTurn();
}

class TurnRunner : public engine::Component {};

TEST_F(Battle, AScriptedEnemyTurnRollsDropsInAndAttacksFromTheZone) {
  LevelSectionData record = Record(10, 14);
  // Row 8 is the first playable row; after one roll the front brick stands in the zone.
  record.BrickData = {BrickRecord("standard", 2, 0, 8, 7.9f), BrickRecord("standard", 2, 0, 9),
                      BrickRecord("fixed", 5, 0, 9),          BrickRecord("standard", 5, 0, 10),
                      BrickRecord("standard", 3, 0, 14),      BrickRecord("standard", 3, 1, 14),
                      BrickRecord("standard", 6, 0, 15)};
  auto& s = Build(record);
  ASSERT_EQ(s.Bricks()->BricksOutsideSection().size(), 3u);
  ASSERT_EQ(s.DamageableArrayOutsideSection().size(), 10u);
  ASSERT_EQ(s.DamageableArrayOutsideSection()[3].size(), 2u);
  Brick* attacker = BrickAt(2, 0, 8);
  Brick* behind = BrickAt(2, 0, 9);
  Brick* blocked = BrickAt(5, 0, 10);
  auto* runner = engine::GameObject::Create("Turn")->AddComponent<TurnRunner>();
  auto turn = runner->StartRoutine(EnemyTurn(s, *controller));
  ASSERT_TRUE(harness.StepUntil([&] { return !turn.IsRunning(); }, 1200));

  EXPECT_EQ(behind->GridPosition(), (Vector3Int{2, 0, 8}));
  EXPECT_EQ(blocked->GridPosition(), (Vector3Int{5, 0, 10}));
  EXPECT_FALSE(attacker->Alive());
  EXPECT_FLOAT_EQ(character->Health(), 100 - 7);
  // Behind the furthest brick (row 10): rows 11 and 12 take the waiting rows, column by column.
  EXPECT_NE(BrickAt(3, 0, 11), nullptr);
  EXPECT_NE(BrickAt(3, 1, 11), nullptr);
  EXPECT_NE(BrickAt(6, 0, 12), nullptr);
  EXPECT_TRUE(s.Bricks()->BricksOutsideSection().empty());
  EXPECT_EQ(s.CurrentTurn(), 2);
}

// In play the line follows the nearest bricks; once they come nearer than its own row it
// stays there, and a brick rolling out of the playable rows attacks instead of being removed.
TEST_F(Battle, ALineFollowingTheBricksStopsAtItsRowAndTheyAttackFromTheZone) {
  LevelSectionData record = Record(10, 14);
  record.BrickData = {BrickRecord("standard", 2, 0, 10, 6)};
  auto& s = Build(record);
  controller->SetGameInProgress(true);
  Brick* brick = BrickAt(2, 0, 10);
  auto* runner = engine::GameObject::Create("Turn")->AddComponent<TurnRunner>();
  harness.Step();
  EXPECT_EQ(s.GetAimingTrigger()->TargetZ(), 10 - 5);
  for (const int row : {9, 8}) {
    auto turn = runner->StartRoutine(EnemyTurn(s, *controller));
    ASSERT_TRUE(harness.StepUntil([&] { return !turn.IsRunning(); }, 1200));
    ASSERT_EQ(brick->GridPosition(), (Vector3Int{2, 0, row}));
    EXPECT_EQ(s.GetAimingTrigger()->TargetZ(), 5) << "row " << row;
  }
  auto turn = runner->StartRoutine(EnemyTurn(s, *controller));
  ASSERT_TRUE(harness.StepUntil([&] { return !turn.IsRunning(); }, 1200));
  EXPECT_FALSE(brick->Alive());
  EXPECT_FLOAT_EQ(character->Health(), 100 - 6);
  EXPECT_FALSE(harness.log().Contains("outside playable area"));
}

// The line follows only bricks that can be hurt, so a brick that cannot (a randomizer, a
// wall) may stand in front of its zone; rolling off the playable rows it strikes the player
// like any other brick instead of being removed where the board has no cell for it.
TEST_F(Battle, ABrickThatCannotBeHurtRollingOffTheFrontRowAttacksInsteadOfLeavingTheBoard) {
  LevelSectionData record = Record(10, 14);
  // Row 8 is the first playable row. The line follows the brick that does not roll, five rows
  // in front of it, so its zone (rows 8 to 10) lies behind the wall once the wall has rolled.
  record.BrickData = {BrickRecord("wall", 6, 0, 8, 4), BrickRecord("fixed", 2, 0, 13, 6)};
  auto& s = Build(record);
  controller->SetGameInProgress(true);
  Brick* wall = BrickAt(6, 0, 8);
  Brick* fixed = BrickAt(2, 0, 13);
  ASSERT_TRUE(wall && fixed);
  auto* runner = engine::GameObject::Create("Turn")->AddComponent<TurnRunner>();
  harness.Step();
  ASSERT_EQ(s.GetAimingTrigger()->TargetZ(), 13 - 5);
  auto turn = runner->StartRoutine(EnemyTurn(s, *controller));
  ASSERT_TRUE(harness.StepUntil([&] { return !turn.IsRunning(); }, 1200));
  EXPECT_FALSE(wall->Alive());
  EXPECT_FLOAT_EQ(character->Health(), 100 - 4);
  EXPECT_TRUE(fixed->Alive());
  EXPECT_FALSE(harness.log().Contains("outside playable area"));
}

TEST_F(Battle, TheRollGivesUpOnADroppedBrickAtTheTurnsTimeCap) {
  LevelSectionData record = Record(10, 14);
  record.BrickData = {BrickRecord("standard", 2, 0, 10)};
  auto& s = Build(record, false);
  // A brick whose drop never lands.
  struct StuckBrick : Brick {
    void Stick() { _isBeingDropped = true; }
  };
  auto* go = engine::GameObject::Create("Stuck", &s.Bricks()->transform());
  go->AddComponent<engine::BoxCollider>();
  go->transform().SetLocalPosition({6, 0, 10});
  auto* stuck = go->AddComponent<StuckBrick>();
  s.Bricks()->AddOrUpdateBrickInLevelAtGridPositionLocal(*stuck, {6, 0, 10}, false);
  stuck->Stick();
  controller->MarkTurnStart();
  auto* runner = engine::GameObject::Create("Turn")->AddComponent<TurnRunner>();
  auto roll = runner->StartRoutine(s.Bricks()->RollBricks(1));
  harness.StepSeconds(5.0f);
  EXPECT_TRUE(roll.IsRunning());
  ASSERT_TRUE(harness.StepUntil([&] { return !roll.IsRunning(); }, 600));
  EXPECT_TRUE(harness.log().Contains("did not land within the turn's 6s"));
}

}  // namespace LevelTest
