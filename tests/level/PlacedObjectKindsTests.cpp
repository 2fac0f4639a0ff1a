// The placed-object kinds: every list of the object record has its kind, and a kind added
// from outside the game's own list (the tests' Lantern) is built by the section's own
// loading path, found again and recorded back, its list written after the record's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "level/kinds/Lantern.h"
#include "level/objects/PlacedObjectKinds.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/ObjectRecordJson.h"
#include "level/sections/SpawnableObjectsData.h"

namespace LevelTest {
namespace {

using namespace Quenzo;

TEST(PlacedObjectKinds, EveryListOfTheObjectRecordHasItsKind) {
  std::vector<std::string> lists;
  SpawnableObjectsData::Members().ForEach([&](const auto& m) { lists.emplace_back(m.name); });
  ASSERT_EQ(lists.size(), 25u);
  for (const auto& list : lists) EXPECT_TRUE(PlacedObjectKinds::Kinds().Contains(list)) << list;
  // A fireplace takes a teleport gate built before it.
  const auto names = PlacedObjectKinds::Kinds().Names();
  const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
  EXPECT_LT(at("TeleportGateData"), at("CheckpointFireplaceData"));
  EXPECT_THROW(PlacedObjectKinds::Add("GiftBoxData", nullptr, nullptr), std::logic_error);
}

class LanternKind : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    RegisterLantern();
  }
  static LanternData At(const char* id, engine::Vector3 position, bool lit) {
    LanternData d;
    d.ID = id;
    d.Position = position;
    d.Lit = lit;
    return d;
  }
};

TEST_F(LanternKind, ASectionBuildsTheLanternsOfItsRecordAndRecordsThemBack) {
  LevelSectionData record = Record(10, 12);
  ObjectRecords::SetKindList(record.ObjectsData, Lantern::cListName,
                             std::vector<LanternData>{At("a", {1, 0, 2}, false), At("b", {3, 0, 4}, true)});
  const std::string text = record.ToJson();
  auto read = LevelSectionData::FromJson(text);
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->ToJson(), text) << "the lanterns' list reads back";

  LevelSection& built = Build(*read);
  const auto& lanterns = built.Objects()->ListOf<Lantern>();
  ASSERT_EQ(lanterns.size(), 2u);
  EXPECT_EQ(lanterns[0]->transform().localPosition(), engine::Vector3(1, 0, 2));
  EXPECT_TRUE(lanterns[1]->GetData().Lit);

  lanterns[0]->Light();
  lanterns[1]->transform().SetLocalPosition({5, 0, 6});
  built.Objects()->FindObjects(&built);
  const SpawnableObjectsData recorded(*built.Objects());
  const auto back = ObjectRecords::KindList<LanternData>(recorded, Lantern::cListName);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_TRUE(back[0].Lit);
  EXPECT_EQ(back[1].Position, engine::Vector3(5, 0, 6));
  // Written after the record's own lists.
  const auto j = recorded.ToJsonValue();
  EXPECT_EQ((--j.end()).key(), Lantern::cListName);
}

TEST_F(LanternKind, ARecordWithoutLanternsWritesTheSameTextAsBeforeTheKindExisted) {
  SpawnableObjectsData none;
  const auto written = none.ToJsonValue();
  EXPECT_EQ(written.size(), 25u);
  EXPECT_FALSE(written.contains(Lantern::cListName));
  // An empty list of the kind is not written either.
  ObjectRecords::SetKindList(none, Lantern::cListName, std::vector<LanternData>{});
  EXPECT_EQ(none.ToJsonValue(), written);
  EXPECT_EQ(none.ToJson(), SpawnableObjectsData().ToJson());
  // A list that is not a list is left out with a line.
  engine::LogCapture log;
  const auto odd = SpawnableObjectsData::FromJsonValue(nlohmann::ordered_json::parse(R"({"LanternData": 3})"));
  EXPECT_EQ(odd.OtherKinds.Find(Lantern::cListName), nullptr);
  EXPECT_TRUE(log.Contains("[SpawnableObjectsData] 'LanternData' is not a list; it is left out")) << log.Dump();
}

}  // namespace
}  // namespace LevelTest
