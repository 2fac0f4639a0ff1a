// The brick's health figures and labels, and the drop-in counts of the waiting rows.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/objects/WorldText.h"
#include "level/sections/LevelSectionBricks.h"

namespace LevelTest {

using engine::Vector3Int;
using Quenzo::Brick;
using Quenzo::BrickData;
using Quenzo::LevelSectionData;

class Bricks : public LevelFixture {};

TEST_F(Bricks, HealthLevelsMultiplyTheMaximumHealth) {
  const std::pair<int, int> table[] = {{0, 1}, {1, 2}, {2, 5}, {8, 100}, {9, 200}, {10, 1}, {-1, 1}};
  for (const auto& [level, multiplier] : table)
    EXPECT_EQ(Brick::HealthMultiplierFromHealthType(level), multiplier) << "level " << level;
  LevelSectionData record = Record(10, 14);
  BrickData b = BrickRecord("standard", 4, 0, 10, 12.9f);
  b.BrickHealthLevel = 2;
  record.BrickData = {b};
  Build(record, false);
  Brick* brick = BrickAt(4, 0, 10);
  EXPECT_EQ(brick->GetMaxHealth(), 25 * 5);
  EXPECT_FLOAT_EQ(brick->Health(), 12.9f);
  EXPECT_EQ(brick->StartingHealth(), 12);
}

// A brick with a label and four damage models, built by hand on the section.
class LabelledBrick : public Brick {
 public:
  void Build(Quenzo::LevelSection& section, float health) {
    auto* label = engine::GameObject::Create("Label", &transform());
    _healthText = label->AddComponent<Quenzo::WorldText>();
    for (int i = 0; i < 4; ++i) _damageModels.emplace_back(engine::GameObject::Create("Damage", &transform()));
    _brickConfig = std::make_shared<Quenzo::BrickConfig>();
    BrickData data;
    data.Health = health;
    Init(data, &section);
  }
};

TEST_F(Bricks, LabelsAndDamageModelsFollowTheHealthAndNeverDivideByZero) {
  auto& s = Build(Record(10, 14), false);
  auto make = [&](float health) {
    auto* go = engine::GameObject::Create("Brick", &s.Bricks()->transform());
    auto* brick = go->AddComponent<LabelledBrick>();
    brick->Build(s, health);
    return brick;
  };
  const std::pair<float, const char*> labels[] = {{1, "1"}, {1.5f, "2"}, {2.5f, "2"}, {0.4f, "1"}, {1500, "1.5K"}};
  for (const auto& [health, text] : labels) EXPECT_EQ(make(health)->HealthText()->text, text) << health;

  LabelledBrick* brick = make(40);
  EXPECT_EQ(brick->DamageModelIndex(), 0);
  brick->AddDamage(20, Quenzo::DamageType::Standard, std::nullopt, false);
  EXPECT_EQ(brick->DamageModelIndex(), 2);
  brick->AddDamage(19.5f, Quenzo::DamageType::Standard, std::nullopt, false);
  EXPECT_EQ(brick->DamageModelIndex(), 3);
  // A starting health below 1 counts as fully worn; no division by zero reaches the index.
  LabelledBrick* frail = make(0.5f);
  EXPECT_EQ(frail->StartingHealth(), 0);
  EXPECT_EQ(frail->DamageModelIndex(), 3);
  EXPECT_TRUE(frail->Alive());
}

TEST_F(Bricks, ABlockedBrickTakesNothingButStillRecordsTheHit) {
  LevelSectionData record = Record(10, 14);
  record.BrickData = {BrickRecord("standard", 4, 0, 10, 10), BrickRecord("wide", 6, 0, 10, 10)};
  Build(record, false);
  Brick* brick = BrickAt(4, 0, 10);
  Brick* wide = BrickAt(6, 0, 10);
  brick->ChangeBrickState(Quenzo::BrickState::Blocked);
  wide->ChangeBrickState(Quenzo::BrickState::Blocked);
  EXPECT_EQ(brick->BrickState(), Quenzo::BrickState::Blocked);
  EXPECT_EQ(wide->BrickState(), Quenzo::BrickState::Normal);  // wider than one cell
  EXPECT_FLOAT_EQ(brick->AddDamage(5, Quenzo::DamageType::Standard, std::nullopt, false), 0);
  EXPECT_FLOAT_EQ(brick->Health(), 10);
  EXPECT_LT(brick->TimeSinceLastTakeDamage(), 0.001f);
  brick->ChangeBrickState(Quenzo::BrickState::Normal);
  EXPECT_FLOAT_EQ(brick->AddDamage(5, Quenzo::DamageType::Standard, std::nullopt, false), 5);
}

class DropIn : public LevelFixture {};

TEST_F(DropIn, TheRowsToFillFollowTheFurthestBrick) {
  struct Case {
    const char* name;
    int furthestRow;  // -1: an empty board
    int waitingRows;
    std::vector<int> landedRows;  // rows of column 0 that hold a brick after the drop-in
    int depth = 20;
    int aimingRow = 5;
  };
  const Case cases[] = {
      // 20 deep: R = 20 − 2 − 12 = 6, from row 13 on; three rows wait.
      {"behind a brick in row 12", 12, 3, {12, 13, 14, 15}},
      // Empty board: R = 20 − 1 − 5 − 3 − 3 = 8, from row 11 on.
      {"an empty board", -1, 2, {11, 12}},
      // R ≤ 0: the furthest brick stands at depth − 2 × offset.
      {"no room at all", 18, 2, {18}},
      // 10 − 1 − 3 − 3 − 3 = 0 would leave the waiting rows outside for ever.
      {"a shallow empty board takes its front waiting row", -1, 2, {8}, 10, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LevelSectionData record = Record(1, c.depth);
    record.AimingTriggerZPosition = c.aimingRow;
    if (c.furthestRow >= 0) record.BrickData.push_back(BrickRecord("fixed", 0, 0, c.furthestRow));
    for (int r = 0; r < c.waitingRows; ++r) record.BrickData.push_back(BrickRecord("standard", 0, 0, c.depth + r));
    auto& s = Build(record);
    auto handle = s.StartRoutine(s.AddDamageablesToLevelSectionRoutine());
    ASSERT_TRUE(harness.StepUntil([&] { return !handle.IsRunning(); }, 600));
    std::vector<int> rows;
    for (int z = 0; z < c.depth; ++z)
      if (BrickAt(0, 0, z)) rows.push_back(z);
    EXPECT_EQ(rows, c.landedRows);
    engine::Destroy(&s.gameObject());
    harness.Step();
  }
}

TEST_F(DropIn, AnEmptyGroundLevelDropsWhatIsAboveAtTheEntryHeightWithoutWaiting) {
  LevelSectionData record = Record(2, 20);
  record.BrickData = {BrickRecord("tall", 0, 0, 20), BrickRecord("standard", 0, 2, 20),
                      BrickRecord("standard", 1, 1, 20)};
  auto& s = Build(record);
  auto handle = s.StartRoutine(s.AddDamageablesToLevelSectionRoutine());
  harness.Step();
  ASSERT_TRUE(harness.StepUntil([&] { return !handle.IsRunning(); }, 600));
  // The thing above a two-high brick lands at level 2; an empty ground level lifts by one.
  EXPECT_NE(BrickAt(0, 2, 11), nullptr);
  EXPECT_NE(BrickAt(1, 1, 11), nullptr);
  EXPECT_EQ(BrickAt(1, 0, 11), nullptr);
}

TEST_F(DropIn, RowConnectionsStopAtTheEndOfTheWaitingRows) {
  LevelSectionData record = Record(2, 14);
  // A two-deep brick in the first waiting row of column 0, nothing deep after it.
  record.BrickData = {BrickRecord("deep", 0, 0, 14), BrickRecord("standard", 1, 0, 16)};
  auto& s = Build(record);
  ASSERT_EQ(s.DamageableArrayOutsideSection()[0].size(), 3u);
  EXPECT_EQ(s.GetCountOfRowsConnectedToRow(0), 1);
  EXPECT_EQ(s.GetCountOfRowsConnectedToRow(2), 2);
  EXPECT_EQ(s.GetCountOfRowsConnectedToRow(7), 7);  // past every column's rows
  EXPECT_EQ(s.GetCountOfRowsConnectedToRow(-3), -3);
}

}  // namespace LevelTest
