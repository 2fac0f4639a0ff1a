// The written forms of the level records, the byte-for-byte round trip through a built
// section, and hostile records.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "foundation/HashUtils.h"
#include "level/objects/BrickKindFields.h"
#include "level/objects/BrickKinds.h"
#include "level/objects/bricks/LaserBrickV2.h"
#include "level/sections/LevelSectionBricks.h"

namespace LevelTest {

using Quenzo::BrickData;
using Quenzo::LevelSectionData;

class Records : public LevelFixture {};

TEST_F(Records, GoldenTextsPinTheWrittenFormOfABrick) {
  // The float 12.9f has to appear as 12.9 in the text, not as the longer decimal of its nearest
  // double, 12.899999618...
  BrickData regular = BrickRecord("standard", 2, 0, 4, 12.9f);
  BrickData hole = BrickRecord("enviroment", 1, 0, 3, 0);
  hole.Type = Quenzo::BrickType::Enviroment;
  // The record keeps this kind as an int, hence the cast, but the text carries its name, "Hole".
  hole.EnvBrickType = static_cast<int>(Quenzo::EnviromentBrickType::Hole);
  hole.EnviromentHoleType = Quenzo::EnviromentBrickHoleType::Water;
  // The list is optional: left unset, as in the other three bricks, it is written as null; set, it
  // becomes a list of x, y, z objects.
  hole.OccupiedPositions = std::vector<engine::Vector3Int>{{1, 0, 3}};
  // The environment kind is left at its default, which must still be written out as "Solid". The
  // hole type is not written for it.
  BrickData solid = BrickRecord("enviroment", 0, 0, 0, 0);
  solid.Type = Quenzo::BrickType::Enviroment;
  solid.HealthMultiplier = 0.1f;
  BrickData laser = BrickRecord("laser", 5, 0, 9, 100);
  // Written by name like the other enums: level 9 reads "x200" in the text, and the untouched
  // default reads "Normal".
  laser.BrickHealthLevel = 9;
  // The directions are flags joined with a bitwise or, written as the names separated by a comma.
  // Without any direction the value is the number 0, and that key is present even in bricks that
  // are not lasers.
  Quenzo::BrickKinds::SetFields(
      laser, Quenzo::LaserBrickV2::Record{Quenzo::LaserBrickV2::Forward | Quenzo::LaserBrickV2::Left});
  laser.YLocalRotation = 270;

  // Key order, indentation and number format are all part of the pinned text. "EnvBrickType"
  // appears only for the environment bricks and "EnviromentHoleType" only for the hole, so those
  // two keys depend on the values of others.
  const std::pair<const BrickData*, const char*> table[] = {
      {&regular,
       "{\n  \"ID\": \"standard\",\n  \"Type\": \"Regular\",\n  \"BrickHealthLevel\": \"Normal\",\n"
       "  \"IsRemoveableOnComplete\": false,\n  \"Health\": 12.9,\n  \"HealthMultiplier\": 1.0,\n"
       "  \"ForceNotRolling\": false,\n  \"PositionX\": 2,\n  \"PositionY\": 0,\n  \"PositionZ\": 4,\n"
       "  \"XLocalRotation\": 0,\n  \"YLocalRotation\": 0,\n  \"ZLocalRotation\": 0,\n"
       "  \"OccupiedPositions\": null,\n  \"LaserBrickV2Directions\": 0\n}"},
      {&hole,
       "{\n  \"ID\": \"enviroment\",\n  \"Type\": \"Enviroment\",\n  \"BrickHealthLevel\": \"Normal\",\n"
       "  \"EnvBrickType\": \"Hole\",\n  \"IsRemoveableOnComplete\": false,\n  \"EnviromentHoleType\": \"Water\",\n"
       "  \"Health\": 0.0,\n  \"HealthMultiplier\": 1.0,\n  \"ForceNotRolling\": false,\n  \"PositionX\": 1,\n"
       "  \"PositionY\": 0,\n  \"PositionZ\": 3,\n  \"XLocalRotation\": 0,\n  \"YLocalRotation\": 0,\n"
       "  \"ZLocalRotation\": 0,\n  \"OccupiedPositions\": [\n    {\n      \"x\": 1,\n      \"y\": 0,\n"
       "      \"z\": 3\n    }\n  ],\n  \"LaserBrickV2Directions\": 0\n}"},
      {&solid,
       "{\n  \"ID\": \"enviroment\",\n  \"Type\": \"Enviroment\",\n  \"BrickHealthLevel\": \"Normal\",\n"
       "  \"EnvBrickType\": \"Solid\",\n  \"IsRemoveableOnComplete\": false,\n  \"Health\": 0.0,\n"
       "  \"HealthMultiplier\": 0.1,\n  \"ForceNotRolling\": false,\n  \"PositionX\": 0,\n  \"PositionY\": 0,\n"
       "  \"PositionZ\": 0,\n  \"XLocalRotation\": 0,\n  \"YLocalRotation\": 0,\n  \"ZLocalRotation\": 0,\n"
       "  \"OccupiedPositions\": null,\n  \"LaserBrickV2Directions\": 0\n}"},
      {&laser,
       "{\n  \"ID\": \"laser\",\n  \"Type\": \"Regular\",\n  \"BrickHealthLevel\": \"x200\",\n"
       "  \"IsRemoveableOnComplete\": false,\n  \"Health\": 100.0,\n  \"HealthMultiplier\": 1.0,\n"
       "  \"ForceNotRolling\": false,\n  \"PositionX\": 5,\n  \"PositionY\": 0,\n  \"PositionZ\": 9,\n"
       "  \"XLocalRotation\": 0,\n  \"YLocalRotation\": 270,\n  \"ZLocalRotation\": 0,\n"
       "  \"OccupiedPositions\": null,\n  \"LaserBrickV2Directions\": \"Forward, Left\"\n}"},
  };
  for (const auto& [record, text] : table) {
    SCOPED_TRACE(text);
    EXPECT_EQ(record->ToJson(), text);
    auto back = BrickData::FromJson(text);
    ASSERT_NE(back, nullptr);
    // Writing again what was read catches a field that is written correctly but lost or changed on
    // reading.
    EXPECT_EQ(back->ToJson(), text);
  }
  // A record read without the conditional keys keeps Solid and Hole.
  auto plain = BrickData::FromJson("{\"Type\": \"Enviroment\"}");
  EXPECT_EQ(plain->EnvBrickType, static_cast<int>(Quenzo::EnviromentBrickType::Solid));
  EXPECT_EQ(plain->EnviromentHoleType, Quenzo::EnviromentBrickHoleType::Hole);
}

TEST_F(Records, ASectionBuiltFromItsRecordWritesItBackByteForByte) {
  LevelSectionData record = Record(10, 14);
  record.HasPathfinding = true;
  // The board is 14 deep, so its rows end at 13. The bricks at z 9, 10 and 11 stand inside, while
  // the one at z 15 waits outside, which gives the 3 and 1 counted below.
  record.BrickData = {BrickRecord("standard", 2, 0, 9, 30), BrickRecord("tall", 4, 0, 10, 12.5f),
                      BrickRecord("wide", 6, 0, 11), BrickRecord("standard", 3, 0, 15, 8)};
  for (auto& b : record.BrickData) b.OccupiedPositions.emplace();
  // The cells are spelled out because the built bricks write the ones they really cover, and the
  // texts must match. The tall brick takes y 0 and 1, the wide one x 6 and 7.
  record.BrickData[0].OccupiedPositions = std::vector<engine::Vector3Int>{{2, 0, 9}};
  record.BrickData[1].OccupiedPositions = std::vector<engine::Vector3Int>{{4, 0, 10}, {4, 1, 10}};
  record.BrickData[2].OccupiedPositions = std::vector<engine::Vector3Int>{{6, 0, 11}, {7, 0, 11}};
  record.BrickData[3].OccupiedPositions = std::vector<engine::Vector3Int>{{3, 0, 15}};
  const std::string text = record.ToJson();

  auto& s = Build(text);
  ASSERT_EQ(s.Bricks()->BricksInsideSection().size(), 3u);
  ASSERT_EQ(s.Bricks()->BricksOutsideSection().size(), 1u);
  EXPECT_EQ(s.GetLevelSectionData()->ToJson(), text);  // the kept copy
  // Unlike the kept copy, this text is made anew from the bricks standing in the section, so it
  // tests the whole way from record to objects and back.
  const auto [written, rebuilt] = s.CreateJsonAndData();
  EXPECT_EQ(written, text);
  EXPECT_EQ(Quenzo::HashUtils::HashString(written), Quenzo::HashUtils::HashString(text));
  EXPECT_EQ(Quenzo::HashUtils::HashString(written).size(), 64u);
  EXPECT_TRUE(rebuilt->IsBattle);
  // The tall brick fills y 0 and 1 at this cell, so the answer is 2, the first free height above
  // it.
  EXPECT_EQ(rebuilt->GetHighestYPositionAtPoint(4, 10), 2);
  // Fractions are cut down to the cell they lie in: 4.9 belongs to cell 4. Rounding would ask cell
  // 5, where no brick stands.
  EXPECT_EQ(rebuilt->GetHighestYPositionAtPoint(4.9f, 10.2f), 2);
  // The waiting brick beyond the board's last row counts too, hence 15 and not 11.
  EXPECT_EQ(rebuilt->FurthestZIndex(), 15);
}

TEST_F(Records, AWonBattleWritesItselfAsABattleWhileASectionThatNeverHeldOneDoesNot) {
  LevelSectionData battle = Record(10, 14);
  battle.BrickData = {BrickRecord("standard", 2, 0, 9, 30)};
  auto& won = Build(battle.ToJson());
  ASSERT_TRUE(won.GetLevelSectionData()->IsBattle);
  won.Bricks()->DestroyEverything();
  // One frame lets the destruction take effect before the section is written.
  harness.Step();
  const auto [text, record] = won.CreateJsonAndData();
  EXPECT_TRUE(record->BrickData.empty());
  // The flag is not worked out from the bricks present: the list is empty by now, yet the section
  // must still be written as a battle.
  EXPECT_TRUE(record->IsBattle);
  EXPECT_TRUE(won.GetLevelSectionData()->IsBattle) << "the section's own record is the written one";

  LevelSectionData path = Record(10, 14);
  // The opposite case: building and writing a section must not switch the flag on by itself.
  path.IsBattle = false;
  auto& walkway = Build(path.ToJson());
  EXPECT_FALSE(walkway.CreateJsonAndData().second->IsBattle);
}

TEST_F(Records, AHostileRecordLoadsAsFarAsItIsSoundAndLogsEachFault) {
  // Each fault sits in its own field or entry so that it can be told apart in the log. 99999999999
  // does not fit a 32-bit integer, and 1e39 is a valid double but above the largest float, about
  // 3.4e38. Row 90 is far beyond a board 14 deep.
  const std::string text = R"({
    "UniqueID": 7,
    "GridSize": {"x": 10, "y": 14},
    "AimingTriggerZPosition": "five",
    "AttackPlayerZoneDepth": 3,
    "IsCutout": "yes",
    "BrickData": [
      {"ID": "standard", "PositionX": 2, "PositionZ": 9, "Health": 5},
      "not a brick",
      {"ID": "standard", "PositionX": 99999999999, "PositionZ": 10, "Health": 5},
      {"ID": "standard", "PositionX": 4, "PositionZ": 90, "Health": 5},
      {"ID": "standard", "PositionX": -3, "PositionZ": 16, "Health": 5},
      {"ID": "standard", "PositionX": 5, "PositionY": 1000000, "PositionZ": 11, "Health": 5},
      {"ID": "standard", "PositionX": 6, "PositionZ": 12, "Health": 1e39},
      {"ID": "nosuchbrick", "PositionX": 3, "PositionZ": 9},
      {"ID": "standard", "PositionX": 7, "PositionZ": 9, "Health": 5}
    ],
    "EnemyData": {"oops": 1},
    "HittableData": [{"ID": "crate", "GridPosition": {"x": "a"}}]
  })";
  auto& s = Build(text);
  const auto& log = harness.log();
  EXPECT_TRUE(log.Contains("[LevelSectionData] 'UniqueID' is not a text"));
  EXPECT_TRUE(log.Contains("[LevelSectionData] 'AimingTriggerZPosition' is not a whole number"));
  EXPECT_TRUE(log.Contains("[LevelSectionData] 'IsCutout' is not true or false"));
  // Entries are counted from zero, so entry 1 is the text standing between the first two bricks.
  EXPECT_TRUE(log.Contains("entry 1 is not a record and is skipped"));
  EXPECT_TRUE(log.Contains("[BrickData] 'PositionX' is not a whole number in range"));
  EXPECT_TRUE(log.Contains("lies far off the board and is skipped"));
  EXPECT_TRUE(log.Contains("[LevelSectionData] 'EnemyData' is not a list"));
  EXPECT_TRUE(log.Contains("[HittableData] 'GridPosition' is not a vector"));
  EXPECT_TRUE(log.Contains("[BrickData] 'Health' is not a finite number"));
  EXPECT_TRUE(log.Contains("Could not find Brick with ID 'nosuchbrick'"));
  // The waiting bricks whose cells the prepared rows do not hold are refused a slot.
  EXPECT_TRUE(log.Contains("has no slot in section"));
  // What was sound stands: the first brick and the others up to the unknown id.
  EXPECT_NE(BrickAt(2, 0, 9), nullptr);
  // This brick is sound in itself but comes after the unknown id, and building the bricks ends
  // there.
  EXPECT_EQ(BrickAt(7, 0, 9), nullptr);
  // The unreadable "five" leaves the field at its default of 3, the same value an empty record
  // has, instead of zero.
  EXPECT_EQ(s.AimingTriggerZPosition(), 3);
  EXPECT_FALSE(s.IsCutout());
  // The board still answers and the turn still runs over it.
  EXPECT_FALSE(s.CompleteCheck());
  // Row 50 is far past the 14 rows of the board, so the check has to cope with an index it holds
  // no row for.
  EXPECT_NO_FATAL_FAILURE(s.CheckRowsHaveSpaceToEnterSection(50));
  EXPECT_GE(s.GetCountOfRowsConnectedToRow(0), 0);
}

TEST_F(Records, TextThatIsNotARecordGivesNoRecord) {
  // Three ways to fail: no text at all, broken JSON, and valid JSON whose root is a list and not
  // an object. Each gives null rather than an exception.
  EXPECT_EQ(LevelSectionData::FromJson(""), nullptr);
  EXPECT_EQ(LevelSectionData::FromJson("{"), nullptr);
  EXPECT_EQ(LevelSectionData::FromJson("[1, 2]"), nullptr);
  EXPECT_TRUE(harness.log().Contains("[LevelSectionData] Could not read the record"));
  auto missing = LevelSectionData::FromJson("{}");
  // An empty object is a valid record, unlike the texts above. Missing keys keep their defaults,
  // which are not all zero or false: the trigger stays at 3 and generated enemies stay allowed.
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(missing->MovingAimingTrigger);
  EXPECT_EQ(missing->AimingTriggerZPosition, 3);
  EXPECT_TRUE(missing->AllowGeneratedEnemies);
}

TEST_F(Records, ARecordNestedPastTheLimitIsRefusedBeforeItIsParsed) {
  // Valid JSON, but deep enough that walking its tree would exhaust the stack.
  const std::string deep = "{\"HittableData\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  EXPECT_EQ(LevelSectionData::FromJson(deep), nullptr);
  // The brackets are balanced, so null alone would not tell why the text was refused. The logged
  // reason shows that the depth was the cause and not a syntax error.
  EXPECT_TRUE(harness.log().Contains("[LevelSectionData] Could not read the record: the text is nested too deeply"));
}

}  // namespace LevelTest
