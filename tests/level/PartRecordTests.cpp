// The records of authored level parts, their connectors and brick formations: written
// forms, hashes and the direction helpers that join parts.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/HashUtils.h"
#include "level/sections/LevelPartData.h"

namespace LevelTest {

using Quenzo::BattleFormationData;
using Quenzo::LevelPartConnectorData;
using Quenzo::LevelPartData;
using Quenzo::LevelSectionData;
using Direction = LevelPartConnectorData::LevelPartConnectorDirection;

// The fixture supplies Build(), the section it builds and the harness whose log the tests search.
class PartRecords : public LevelFixture {};

namespace {

// Only the ID and the grid size are set, so the rest of this section in kPartText pins the
// defaults, such as AimingTriggerZPosition 3 and DamageableEnterSectionOffset 1.
LevelSectionData SmallSection() {
  LevelSectionData s;
  s.UniqueID = "s1";
  s.GridSize = {2, 3};
  return s;
}

// Direction and rotation are set by hand to agree, a quarter turn about y facing right; nothing
// derives one from the other here. The fractions are exact in binary, so their written form is
// short.
LevelPartConnectorData ExitConnector() {
  LevelPartConnectorData c;
  c.Connector = LevelPartConnectorData::ConnectorType::Exit;
  c.LocalPosition = {2.5f, 0, -0.5f};
  c.Direction = Direction::Right;
  c.LocalScale = {1, 1, 1};
  c.LocalRotation = {0, 90, 0};
  return c;
}

// Filled field by field, so no hash is computed and all three hash fields are written as empty
// texts. The pinned hash below relies on that state.
LevelPartData SmallPart() {
  LevelPartData p;
  p.UniqueID = "u0123456789abcdef0123456789abcdef";
  p.PartType = Quenzo::LevelPartType::Battle;
  p.LevelSectionDatas = {SmallSection()};
  p.LevelPartConnectorDatas = {ExitConnector()};
  return p;
}

const char* const kConnectorText = R"({
  "Connector": "Exit",
  "LocalPosition": {
    "x": 2.5,
    "y": 0.0,
    "z": -0.5
  },
  "Direction": "Right",
  "LocalScale": {
    "x": 1.0,
    "y": 1.0,
    "z": 1.0
  },
  "LocalRotation": {
    "x": 0.0,
    "y": 90.0,
    "z": 0.0
  }
})";

// The pinned SHA-256 of the small part is taken over exactly these bytes. A new field, another
// default, a different key order or a change of indentation alters both this text and that hash.
// Int vectors such as GridSize are written without a decimal point, float vectors such as
// LocalPosition with one.
const char* const kPartText = R"({
  "UniqueID": "u0123456789abcdef0123456789abcdef",
  "PartType": "Battle",
  "LevelSectionDatas": [
    {
      "UniqueID": "s1",
      "GridSize": {
        "x": 2,
        "y": 3
      },
      "Position": {
        "x": 0,
        "y": 0,
        "z": 0
      },
      "AllowGeneratedEnemies": true,
      "IsCutout": false,
      "HasPathfinding": false,
      "MovingAimingTrigger": false,
      "IsBattle": false,
      "AimingTriggerZPosition": 3,
      "AttackPlayerZoneDepth": 3,
      "DamageableEnterSectionOffset": 1,
      "ObjectsData": {
        "SpawnablePrefabs": [],
        "GroundProjectiles": [],
        "WorldResources": [],
        "PlayerStarts": [],
        "GateData": [],
        "TeleportGateData": [],
        "MarketStandData": [],
        "GenericBuildableData": [],
        "SkillSelectionChestData": [],
        "AbilityAssignChestData": [],
        "ItemSelectionChestData": [],
        "TutorialActionVolumeData": [],
        "MultiplicationGateData": [],
        "SkillUpgradeTraderData": [],
        "AbilityAngelData": [],
        "TradeOfferData": [],
        "CheckpointFireplaceData": [],
        "WheelOfFortuneTraderData": [],
        "BreakableData": [],
        "PlaceholderData": [],
        "EnemyPlaceholderData": [],
        "GiftPlinthData": [],
        "GiftBoxData": [],
        "CastleWallDoorData": [],
        "MovingBarrierData": []
      },
      "BrickData": [],
      "EnviromentBrickData": [],
      "EnemyData": [],
      "CustomSectionLogicData": [],
      "HittableData": []
    }
  ],
  "LevelPartConnectorDatas": [
    {
      "Connector": "Exit",
      "LocalPosition": {
        "x": 2.5,
        "y": 0.0,
        "z": -0.5
      },
      "Direction": "Right",
      "LocalScale": {
        "x": 1.0,
        "y": 1.0,
        "z": 1.0
      },
      "LocalRotation": {
        "x": 0.0,
        "y": 90.0,
        "z": 0.0
      }
    }
  ],
  "Hash": "",
  "SectionHash": "",
  "OriginalLevelPartHash": ""
})";

// A formation without a section writes null for it instead of leaving the key out, and its world
// position is made of whole numbers.
const char* const kEmptyFormationText = R"({
  "UniqueID": "f1",
  "WorldPosition": {
    "x": 0,
    "y": 0,
    "z": 0
  },
  "LevelSectionData": null,
  "Hash": "",
  "OriginalLevelPartHash": ""
})";

}  // namespace

TEST_F(PartRecords, GoldenTextsPinTheWrittenFormsOfPartsConnectorsAndFormations) {
  BattleFormationData formation;
  formation.UniqueID = "f1";
  const std::pair<std::string, const char*> table[] = {
      {ExitConnector().ToJson(), kConnectorText},
      {SmallPart().ToJson(), kPartText},
      {formation.ToJson(), kEmptyFormationText},
  };
  // The texts on the left come from ToJson of the records themselves, so this covers the public
  // writing route, indentation included.
  for (const auto& [written, golden] : table) {
    SCOPED_TRACE(golden);
    EXPECT_EQ(written, golden);
  }
  // What is read back writes the same bytes.
  auto part = LevelPartData::FromJson(kPartText);
  // Reading returns a pointer that is null on failure, so it is checked before use.
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->ToJson(), kPartText);
  auto connector = LevelPartConnectorData::FromJson(kConnectorText);
  ASSERT_NE(connector, nullptr);
  EXPECT_EQ(connector->ToJson(), kConnectorText);
}

TEST_F(PartRecords, HashesAreTheSha256OfTheGoldenText) {
  // Pinned from the golden text by an independent SHA-256 tool.
  EXPECT_EQ(Quenzo::HashUtils::HashString(SmallPart().ToJson()),
            "167029AD0AC39481918BC975EC8141B3B383EDE56F3C66A8814525E36E997D10");
  // The section hash is taken from the list of sections alone, without the part's ID, type or
  // connectors. Both digests are 64 upper-case hexadecimal digits, and a change of letter case
  // would fail the comparison too.
  EXPECT_EQ(LevelPartData::GenerateSectionHash(std::vector<LevelSectionData>{SmallSection()}),
            "A1045FF7DAF39084070DD979A2CF07BCC672386DE22D7F578A7C6AEA07BA0803");
}

TEST_F(PartRecords, APartRecordedFromLiveSectionsIsHashedWithItsHashesStillEmpty) {
  // Build has to run first, since the constructor below records the live section that it leaves in
  // the fixture.
  Build(SmallSection());
  const LevelPartData part("u1", Quenzo::LevelPartType::Battle, {section}, {ExitConnector()});
  ASSERT_EQ(part.LevelSectionDatas.size(), 1u);
  EXPECT_EQ(part.LevelSectionDatas[0].UniqueID, "s1");

  LevelPartData unhashed = part;
  // Rebuilds the state in which the part was hashed. All three fields must be blank: SectionHash
  // is part of the written text too, so leaving it filled in would give another Hash.
  unhashed.Hash = unhashed.SectionHash = unhashed.OriginalLevelPartHash = "";
  EXPECT_EQ(part.Hash, Quenzo::HashUtils::HashString(unhashed.ToJson()));
  EXPECT_EQ(part.OriginalLevelPartHash, part.Hash);
  EXPECT_EQ(part.Hash.size(), 64u);
  // The finished record writes a different text, whose hash is not its Hash.
  EXPECT_NE(part.ToJson(), unhashed.ToJson());
  // Anyone checking a stored part has to blank its hashes first, because hashing the finished text
  // gives a different result.
  EXPECT_NE(Quenzo::HashUtils::HashString(part.ToJson()), part.Hash);
  EXPECT_EQ(part.SectionHash, LevelPartData::GenerateSectionHash(part.LevelSectionDatas));

  // Same sections, another id, type and no connectors: the same section hash, another hash.
  const LevelPartData other("u2", Quenzo::LevelPartType::Path, {section}, {});
  // Two parts with the same sections can be recognised by SectionHash even when their own hashes
  // differ.
  EXPECT_EQ(other.SectionHash, part.SectionHash);
  EXPECT_NE(other.Hash, part.Hash);
}

TEST_F(PartRecords, AFormationIsRecordedAtTheOriginAndHashedWithItsHashesEmpty) {
  Build(SmallSection());
  const BattleFormationData formation("f1", section);
  ASSERT_NE(formation.LevelSectionData, nullptr);
  // The constructor is given no position and records the origin. The text check further down makes
  // sure the zeros are also written, and as integers.
  EXPECT_EQ(formation.WorldPosition, engine::Vector3Int(0, 0, 0));
  // Works on a copy because the formation is const. A formation has two hash fields to blank, with
  // no SectionHash among them.
  BattleFormationData unhashed = formation;
  unhashed.Hash = unhashed.OriginalLevelPartHash = "";
  EXPECT_EQ(formation.Hash, Quenzo::HashUtils::HashString(unhashed.ToJson()));
  EXPECT_EQ(formation.OriginalLevelPartHash, formation.Hash);
  EXPECT_NE(formation.ToJson().find("\"WorldPosition\": {\n    \"x\": 0,\n    \"y\": 0,\n    \"z\": 0\n  }"),
            std::string::npos);

  // A null section is logged and the record stays without section or hash. An empty Hash therefore
  // marks a formation that was never recorded, and no hash of an empty record is stored.
  const BattleFormationData absent("f2", nullptr);
  EXPECT_TRUE(harness.log().Contains("BattleFormation passed in is null"));
  EXPECT_EQ(absent.LevelSectionData, nullptr);
  EXPECT_EQ(absent.Hash, "");
}

TEST_F(PartRecords, VectorsGiveTheDirectionTheyFaceWithinTheThreshold) {
  // A direction is given when its component exceeds the threshold. 0.95 on x is enough for Right,
  // while an even diagonal of 0.7 and 0.7 reaches it on neither axis and gives None. With 1.5 on
  // both axes two directions qualify and Forward wins, so the order of the checks matters for
  // vectors that are not of unit length. Straight up has no direction.
  const std::pair<engine::Vector3, Direction> table[] = {
      {{0, 0, 1}, Direction::Forward}, {{0, 0, -1}, Direction::Backwards},    {{1, 0, 0}, Direction::Right},
      {{-1, 0, 0}, Direction::Left},   {{0.95f, 0, 0.31f}, Direction::Right}, {{0.7f, 0, 0.7f}, Direction::None},
      {{0, 1, 0}, Direction::None},    {{1.5f, 0, 1.5f}, Direction::Forward},  // not normalised
      {{0, 0, 0.9f}, Direction::None},                                         // strictly greater than the threshold
  };
  for (const auto& [vector, expected] : table) {
    SCOPED_TRACE(testing::Message() << vector.x << ", " << vector.y << ", " << vector.z);
    EXPECT_EQ(LevelPartConnectorData::VectorToDirection(vector), expected);
  }
  // Vectors that give None are also logged, so an unclear facing leaves a trace.
  EXPECT_TRUE(harness.log().Contains("Could not get direction from vector '"));
}

TEST_F(PartRecords, DirectionsFlipAndTurnIntoGridSteps) {
  // Each row holds a direction, its opposite and its step on the grid, with forward along +z and
  // right along +x. None is its own opposite and has no step. The cast value 7 shows that a number
  // outside the enumeration is handled like None.
  const std::tuple<Direction, Direction, engine::Vector3Int> table[] = {
      {Direction::Forward, Direction::Backwards, {0, 0, 1}}, {Direction::Backwards, Direction::Forward, {0, 0, -1}},
      {Direction::Left, Direction::Right, {-1, 0, 0}},       {Direction::Right, Direction::Left, {1, 0, 0}},
      {Direction::None, Direction::None, {0, 0, 0}},         {static_cast<Direction>(7), Direction::None, {0, 0, 0}},
  };
  for (const auto& [direction, flipped, step] : table) {
    SCOPED_TRACE(static_cast<int>(direction));
    EXPECT_EQ(LevelPartConnectorData::FlipConnectorDirection(direction), flipped);
    EXPECT_EQ(LevelPartConnectorData::DirectionToVector(direction), step);
  }
}

TEST_F(PartRecords, AConnectorTurnedAQuarterIsRecordedFacingRight) {
  auto* go = engine::GameObject::Create("Connector");
  go->transform().SetLocalPosition({2.7f, 0, -0.5f});
  go->transform().SetLocalEulerAngles({0, 90, 0});
  const LevelPartConnectorData c(LevelPartConnectorData::ConnectorType::Exit, &go->transform());
  EXPECT_EQ(c.Connector, LevelPartConnectorData::ConnectorType::Exit);
  // A quarter turn about y takes forward (0, 0, 1) to (1, 0, 0), which is Right. InputDirection is
  // the flipped side, Left.
  EXPECT_EQ(c.Direction, Direction::Right);
  EXPECT_EQ(c.InputDirection(), Direction::Left);
  // The position is rounded down on each axis: 2.7 becomes 2 and -0.5 becomes -1. Cutting off the
  // fraction would give 0 for z, and rounding to the nearest would give 3 for x.
  EXPECT_EQ(c.LocalPositionInt(), engine::Vector3Int(2, 0, -1));
  // The angle is compared with a tolerance because it may not come back from the transform exactly
  // as it was set.
  EXPECT_NEAR(c.LocalRotation.y, 90.0f, 1e-3f);
  EXPECT_EQ(c.LocalScale, engine::Vector3(1, 1, 1));

  // Turned back a quarter the angle is brought into 0..360.
  go->transform().SetLocalEulerAngles({0, -90, 0});
  const LevelPartConnectorData left(LevelPartConnectorData::ConnectorType::Enter, &go->transform());
  EXPECT_EQ(left.Direction, Direction::Left);
  // -90 is recorded as -90 + 360 = 270.
  EXPECT_NEAR(left.LocalRotation.y, 270.0f, 1e-3f);

  const LevelPartConnectorData absent(LevelPartConnectorData::ConnectorType::Exit, nullptr);
  EXPECT_TRUE(harness.log().Contains("LevelPartConnector passed in is null"));
  // Exit was passed in, yet the record says Enter: with a null transform the connector type is not
  // taken over either, and the record keeps its defaults.
  EXPECT_EQ(absent.Connector, LevelPartConnectorData::ConnectorType::Enter);
}

TEST_F(PartRecords, AHostilePartRecordLoadsAsFarAsItIsSound) {
  auto part = LevelPartData::FromJson(R"({
    "UniqueID": "u9",
    "PartType": "NoSuchType",
    "LevelSectionDatas": [{"UniqueID": "a"}, 3],
    "LevelPartConnectorDatas": [{"Connector": 9, "Direction": "Left"}],
    "Hash": 5,
    "SectionHash": null
  })");
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->UniqueID, "u9");
  // An unknown name falls back to None instead of failing the whole part.
  EXPECT_EQ(part->PartType, Quenzo::LevelPartType::None);
  // The entry 3 is not an object and is dropped, so one section is left of the two entries.
  ASSERT_EQ(part->LevelSectionDatas.size(), 1u);
  ASSERT_EQ(part->LevelPartConnectorDatas.size(), 1u);
  // Connector 9 names no value and becomes Enter, while the Direction beside it is still read as
  // Left.
  EXPECT_EQ(part->LevelPartConnectorDatas[0].Connector, LevelPartConnectorData::ConnectorType::Enter);
  EXPECT_EQ(part->LevelPartConnectorDatas[0].Direction, Direction::Left);
  // A number and a null in the hash fields both end as an empty text, the same state as a part
  // that has not been hashed.
  EXPECT_EQ(part->Hash, "");
  EXPECT_EQ(part->SectionHash, "");
  const auto& log = harness.log();
  // Each message names the record type that met the fault, so a bad connector is reported under
  // LevelPartConnectorData although it was read as part of a level part.
  EXPECT_TRUE(log.Contains("[LevelPartData] 'PartType' names no value 'NoSuchType'"));
  EXPECT_TRUE(log.Contains("[LevelPartData] 'LevelSectionDatas' entry 1 is not a record"));
  EXPECT_TRUE(log.Contains("[LevelPartConnectorData] 'Connector' names no value 9"));
  EXPECT_TRUE(log.Contains("[LevelPartData] 'Hash' is not a text"));
  // An empty text and a root that is a list give null, in contrast to the damaged fields above,
  // which still give a part.
  EXPECT_EQ(LevelPartData::FromJson(""), nullptr);
  EXPECT_EQ(LevelPartData::FromJson("[]"), nullptr);
}

}  // namespace LevelTest
