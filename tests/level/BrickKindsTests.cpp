/*
 * Checks the table that turns a brick kind's name into a component, and the extra record fields a
 * kind can claim. The first tests add bricks by name to live game objects and make clashing
 * registrations fail. The later ones follow the laser directions from JSON text into a BrickData,
 * through Init into the brick, and out again through a BrickData built from that brick.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LevelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "level/objects/Brick.h"
#include "level/objects/BrickKindFields.h"
#include "level/objects/BrickKinds.h"
#include "level/objects/bricks/Chest.h"
#include "level/objects/bricks/DirectionBrick.h"
#include "level/objects/bricks/LaserBrick.h"
#include "level/objects/bricks/LaserBrickV2.h"
#include "level/objects/bricks/WebBrick.h"

namespace Quenzo {
namespace {

TEST(BrickKinds, EachNameAddsItsKindOfBrick) {
  engine::testing::Harness harness;
  struct Case {
    const char* name;
    std::function<bool(Brick*)> isKind;
  };
  // Comparing typeid demands the exact class, so a plain Brick cannot pass for a Chest, nor a
  // subclass for its base. The null test comes first because typeid on a dereferenced null pointer
  // throws.
  const Case cases[] = {
      {"Brick", [](Brick* b) { return b && typeid(*b) == typeid(Brick); }},
      {"LaserBrick", [](Brick* b) { return b && typeid(*b) == typeid(LaserBrick); }},
      {"LaserBrickV2", [](Brick* b) { return b && typeid(*b) == typeid(LaserBrickV2); }},
      {"Chest", [](Brick* b) { return b && typeid(*b) == typeid(Chest); }},
      {"DirectionBrick", [](Brick* b) { return b && typeid(*b) == typeid(DirectionBrick); }},
      {"WebBrick", [](Brick* b) { return b && typeid(*b) == typeid(WebBrick); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* object = engine::GameObject::Create(c.name);
    Brick* brick = BrickKinds::AddTo(*object, c.name);
    EXPECT_TRUE(c.isKind(brick));
    EXPECT_EQ(object->GetComponent<Brick>(), brick);
  }
  // The game's kinds, in registration order, before any a test adds.
  const auto names = BrickKinds::Names();
  // Must stop the test when it fails, since the loop below indexes names by the size of cases.
  // Extra names after the first six are allowed.
  ASSERT_GE(names.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(names[i], cases[i].name);
}

TEST(BrickKinds, AnUnknownKindIsLoggedAndAddsNothing) {
  engine::testing::Harness harness;
  auto* object = engine::GameObject::Create("Odd");
  EXPECT_EQ(BrickKinds::AddTo(*object, "GlassPane"), nullptr);
  EXPECT_EQ(object->GetComponent<Brick>(), nullptr);
  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "[BrickKinds] Unknown brick kind 'GlassPane' on 'Odd'"));
}

TEST(BrickKinds, AKindRegisteredTwiceOrAFieldTwoKindsClaimIsAProgrammingError) {
  // Claims the same JSON key as LaserBrickV2::Record, which is the clash the second throw below
  // depends on.
  struct Again : Brick {
    struct Record {
      int LaserBrickV2Directions = 0;
      static constexpr auto Members() {
        return MemberTable(Field("LaserBrickV2Directions", &Record::LaserBrickV2Directions));
      }
    };
  };
  EXPECT_THROW(BrickKinds::Add<Brick>("Chest"), std::logic_error);
  // The name is new here, so it is the field clash that throws. The next check makes sure the
  // refused kind leaves no entry behind.
  EXPECT_THROW(BrickKinds::Add<Again>("LaserBrickV3"), std::logic_error);
  EXPECT_FALSE(BrickKinds::Kinds().Contains("LaserBrickV3"));
}

// The laser kind's directions live in the kind, not in the brick record's own fields: read
// from the record into the brick, and written back from the brick into its record.
class LaserBrickV2Record : public LevelTest::LevelFixture {};

TEST_F(LaserBrickV2Record, TheDirectionsGoFromTheRecordIntoTheBrickAndBack) {
  auto record = BrickData::FromJson(
      R"({"ID": "brick-standard", "Health": 5, "PositionX": 1, "PositionZ": 2, "LaserBrickV2Directions": "Backward, Right"})");
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(BrickKinds::FieldsOf<LaserBrickV2::Record>(*record).LaserBrickV2Directions,
            LaserBrickV2::Backward | LaserBrickV2::Right);

  auto* object = engine::GameObject::Create("Laser");
  auto* laser = object->AddComponent<LaserBrickV2>();
  laser->Init(*record, nullptr);
  EXPECT_EQ(laser->_laserBrickDirections, LaserBrickV2::Backward | LaserBrickV2::Right);

  laser->_laserBrickDirections = LaserBrickV2::Forward;
  // Built from the brick after its directions changed, so Forward can only come from the live
  // value and not from the parsed record.
  const BrickData again(*laser);
  EXPECT_NE(again.ToJson().find("\"LaserBrickV2Directions\": \"Forward\""), std::string::npos) << again.ToJson();
}

TEST_F(LaserBrickV2Record, EveryBrickRecordCarriesTheKeyAsOlderFilesDoAndABadValueIsLogged) {
  const BrickData plain;
  // The pattern includes the closing brace, so the key must be the last one written, and no
  // direction is written as the number 0, not as a name.
  EXPECT_NE(plain.ToJson().find("\"LaserBrickV2Directions\": 0\n}"), std::string::npos) << plain.ToJson();
  engine::LogCapture log;
  auto odd = BrickData::FromJson(R"({"LaserBrickV2Directions": true})");
  ASSERT_NE(odd, nullptr);
  // A boolean does not fail the whole record: the field keeps 0 and the complaint goes to the log.
  EXPECT_EQ(BrickKinds::FieldsOf<LaserBrickV2::Record>(*odd).LaserBrickV2Directions, 0);
  EXPECT_TRUE(log.Contains("[BrickData] 'LaserBrickV2Directions'")) << log.Dump();
}

}  // namespace
}  // namespace Quenzo
