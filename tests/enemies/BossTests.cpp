/*
 * Builds a boss section from a hand-made record and plays its fights frame by frame through the
 * fixture's harness. SetUp installs the content and registers the test logic and the boss
 * template; BuildFight then picks the battle by its logic id and places the boss, and Logic and
 * Boss fetch the live components from the built section. That order matters, because the record
 * refers to ids that SetUp must have made known. The battle tests set the section's turn by hand,
 * start one routine and step until it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "enemies/EnemyTemplates.h"
#include "enemies/boss/BossBattleBorgKingBattleOne.h"
#include "enemies/boss/BossBattleBorgKingFinal.h"
#include "enemies/boss/EnemyBossBorgKing.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "level/LevelFixture.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionCustomLogics.h"
#include "level/sections/LevelSectionEnemies.h"
#include "support/ShippedContent.h"
#include "support/battle/LevelContent.h"

using namespace Quenzo;
using TestSupport::Shipped;

namespace {

// A 9 × 12 boss section built from its record: the shipped boss, bricks, and the logic the
// record names, found through the spawnables catalogue as in a level.
class BossFight : public LevelTest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    const nlohmann::json logics = {{{"ID", "logic-boss-ogre-one"}, {"Prefab", "SectionLogic-boss-ogre-one"}},
                                   {{"ID", "logic-boss-ogre-final"}, {"Prefab", "SectionLogic-boss-ogre-final"}},
                                   {{"ID", "logic-test-one"}, {"Prefab", "SectionLogic-test-one"}}};
    LevelTest::InstallContent({}, {{"_allSpawnablesConfig", "items/AllSpawnables"}}, [&] {
      LevelTest::WriteContent("items/AllSpawnables", {{"CustomSectionLogics", logics}});
      LevelTest::WriteContent("graphs/FSM-boss-ogre", Shipped("graphs/FSM-boss-ogre.json"));
    });
    // The first fight with its hidden rows from row 5 on.
    if (!engine::Templates::Exists("SectionLogic-test-one"))
      engine::Templates::Register("SectionLogic-test-one", [](engine::GameObject& go) {
        // Set while the template is built, so the logic has its start row and brick kind as soon
        // as an instance exists. The test on this logic sees hidden rows 5 to 8 laid.
        auto* logic = go.AddComponent<BossBattleBorgKingBattleOne>();
        logic->_id = "logic-test-one";
        logic->_hiddenRowsZ = 5;
        logic->_hiddenBrickID = "standard";
      });
    auto config = EnemyConfig::FromJson(Shipped("enemies/boss-ogre.json"));
    DamageablePrefab entry;
    entry.Prefab.name = "BossTest-boss-ogre";
    entry.EnemyConfig = config;
    auto* catalogue = ConfigFinder::Instance()->AllDamageablesConfig();
    // Placed at the front, so a search from the start meets this entry before another with the
    // same ID.
    catalogue->AllEnemies.insert(catalogue->AllEnemies.begin(), entry);
    RegisterEnemyTemplates(catalogue);
  }

  // `rows` brick rows from row 6 on, every column.
  LevelSection& BuildFight(const std::string& logic, int rows) {
    LevelSectionData record = LevelTest::Record(9, 12);
    EnemyData boss;
    boss.ID = "boss-ogre";
    boss.GridPosition = {4, 0, 11};
    record.EnemyData = {boss};
    for (int z = 6; z < 6 + rows; ++z)
      for (int x = 0; x < 8; ++x) record.BrickData.push_back(LevelTest::BrickRecord("standard", x, 0, z, 10));
    record.CustomSectionLogicData = {{logic}};
    Build(record);
    harness.Step(2);
    return *section;
  }

  // Looks only at the first live logic and gives null if that one has no T, which is enough
  // because BuildFight puts a single logic in the record.
  template <class T>
  T* Logic() const {
    for (const auto& ref : section->CustomLogics()->CustomSectionLogics())
      if (ref) return ref->GetComponent<T>();
    return nullptr;
  }

  EnemyBossBorgKing* Boss() const {
    for (const auto& ref : section->Enemies()->EnemiesInsideSection())
      if (ref)
        if (auto* boss = ref->GetComponent<EnemyBossBorgKing>()) return boss;
    return nullptr;
  }
};

TEST_F(BossFight, TheFlameRowReportsEveryColumnFromZeroOnceAndInOrderAlsoInLongFrames) {
  BuildFight("logic-boss-ogre-one", 1);
  EnemyBossBorgKing* boss = Boss();
  ASSERT_NE(boss, nullptr);
  const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // At 0.35 s a frame, several columns can fall due at once; comparing whole lists catches a
  // skipped, repeated or misplaced one.
  for (float frame : {1.0f / 60, 0.35f}) {
    SCOPED_TRACE(frame);
    harness.frameTime = frame;
    std::vector<int> reported;
    auto run = boss->StartRoutine(boss->FlameRow(5, 9, [&](int column) { reported.push_back(column); }));
    ASSERT_TRUE(harness.StepUntil([&] { return !run.IsRunning(); }, 2000));
    EXPECT_EQ(reported, all);
  }
}

TEST_F(BossFight, TheFirstFightBringsTheTurnsHiddenRowOntoItsFirstRowAndIsWonWithTheBossAlive) {
  BuildFight("logic-test-one", 0);
  auto* logic = Logic<BossBattleBorgKingBattleOne>();
  ASSERT_NE(logic, nullptr);
  EnemyBossBorgKing* boss = Boss();
  ASSERT_NE(boss, nullptr);
  EXPECT_FALSE(boss->IsNeededForComplete());
  EXPECT_TRUE(boss->Hovering());
  EXPECT_EQ(logic->FirstBrickZ(), 5);
  for (const auto& ref : logic->Bricks()) EXPECT_FALSE(ref->gameObject().activeSelf());

  // With the hidden rows starting at 5, turn 2 picks row 5 + 2 = 7.
  section->_currentTurn = 2;
  harness.frameTime = 0.3f;  // long frames: no column is skipped
  logic->PostBricksRolled();
  // Checked before waiting, since the wait below would also succeed at once for a routine that had
  // not started.
  EXPECT_TRUE(logic->IsRunningTurnEndRoutine());
  ASSERT_TRUE(harness.StepUntil([&] { return !logic->IsRunningTurnEndRoutine(); }, 2000));
  harness.frameTime = 1.0f / 60;
  int shown = 0;
  for (const auto& ref : logic->Bricks()) {
    const Brick* brick = ref.Get();
    ASSERT_NE(brick, nullptr);
    if (!brick->gameObject().activeSelf()) {
      // Rows 5, 6 and 8 stay hidden where they were laid.
      EXPECT_NE(brick->GridPosition().z, 7);
      continue;
    }
    ++shown;
    // Row 7 was laid at the even columns (rows alternate), now on row 5.
    EXPECT_EQ(brick->GridPosition().z, 5);
    EXPECT_EQ(brick->GridPosition().x % 2, 0);
    // The lookup by cell has to find the brick as well, or the section would still file it under
    // row 7.
    EXPECT_EQ(section->Bricks()->GetAliveBrickInsideSectionAtGridPositionLocal(brick->GridPosition().x, 0, 5), brick);
  }
  // Nine columns have the even numbers 0, 2, 4, 6 and 8, hence five bricks.
  EXPECT_EQ(shown, 5);

  // Every shown brick broken: the battle is won while the boss still lives.
  for (const auto& ref : logic->Bricks())
    if (ref && ref->gameObject().activeSelf()) ref->AddDamage(1000, DamageType::Standard, std::nullopt, false);
  harness.Step(5);
  EXPECT_TRUE(boss->Alive());
  EXPECT_TRUE(section->CompleteCheck());
}

TEST_F(BossFight, TheFinalFightRevivesTheRowOfTheTurnBrickByBrickAtTheirFirstCells) {
  BuildFight("logic-boss-ogre-final", 4);
  auto* logic = Logic<BossBattleBorgKingFinal>();
  ASSERT_NE(logic, nullptr);
  ASSERT_EQ(logic->FrontRowBricks().size(), 8u);
  ASSERT_EQ(logic->FarBackRowBricks().size(), 8u);
  EnemyBossBorgKing* boss = Boss();
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->IsNeededForComplete());
  // The front and middle rows start dead and the back row alive, so the two turns below cover both
  // a revival and a row with nothing to revive.
  for (const auto& ref : logic->FrontRowBricks()) EXPECT_FALSE(ref->Alive());
  for (const auto& ref : logic->MiddleRowBricks()) EXPECT_FALSE(ref->Alive());
  for (const auto& ref : logic->BackRowBricks()) EXPECT_TRUE(ref->Alive());

  struct TurnCase {
    int turn;
    const std::vector<engine::Ref<Brick>>* row;
  };
  for (const TurnCase& c : {TurnCase{4, &logic->FrontRowBricks()}, TurnCase{2, &logic->BackRowBricks()}}) {
    SCOPED_TRACE(c.turn);
    section->_currentTurn = c.turn;
    // Read before the call so the span covers the whole routine; 8 × 0.1 s gives 0.8 s, and 0.05 s
    // allows for about three frames at 1/60 s.
    const float start = engine::Time::time();
    logic->EnemyTurnBegin();
    EXPECT_TRUE(boss->IsDoingSpecialRoutine());
    ASSERT_TRUE(harness.StepUntil([&] { return !logic->IsRunningTurnEndRoutine(); }, 2000));
    // Eight bricks, a tenth of a second each, dead or alive.
    EXPECT_NEAR(engine::Time::time() - start, 0.8f, 0.05f);
    for (const auto& ref : *c.row) {
      EXPECT_TRUE(ref->Alive());
      EXPECT_EQ(ref->GridPosition().z, (*c.row)[0]->GridPosition().z);
    }
  }
  // Neither turn chose the middle row, so it must still be dead; a routine that revived all rows
  // would fail here.
  EXPECT_FALSE(logic->MiddleRowBricks()[0]->Alive());
}

TEST_F(BossFight, AHitIsTimedAndNeverStunsTheBoss) {
  BuildFight("logic-boss-ogre-final", 4);
  EnemyBossBorgKing* boss = Boss();
  ASSERT_NE(boss, nullptr);
  // Half a second at 1/60 s a frame goes by first, so a small time since the last hit points to
  // the hit below. The limit of 0.02 s is a little over one frame.
  harness.Step(30);
  boss->AddDamage(1, DamageType::Standard, std::nullopt, false);
  EXPECT_LT(boss->TimeSinceLastHit(), 0.02f);
  EXPECT_FALSE(boss->IsStunned());
}

}  // namespace
