// A JSON value kept inside a record: copies own their value, an unset one reads as null.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "data/HeldJson.h"
#include "level/sections/SpawnableObjectsData.h"

namespace LevelTest {
namespace {

using Quenzo::HeldJson;
using Json = nlohmann::ordered_json;

TEST(HeldJson, AnUnsetValueReadsNullAndEqualsAHeldNull) {
  const HeldJson unset;
  EXPECT_TRUE(unset->is_null());
  EXPECT_EQ(unset, HeldJson(Json()));
  EXPECT_NE(unset, HeldJson(Json::object()));
}

TEST(HeldJson, ACopyOrAMoveLeavesNoSharedValue) {
  HeldJson original(Json{{"a", 1}});
  HeldJson copy = original;
  (*copy)["a"] = 2;
  EXPECT_EQ((*original)["a"], 1);
  EXPECT_NE(copy, original);

  HeldJson assigned;
  assigned = copy;
  (*copy)["b"] = 3;
  EXPECT_FALSE(assigned->contains("b"));

  HeldJson moved = std::move(copy);
  EXPECT_EQ((*moved)["b"], 3);
  copy = original;  // a moved-from value takes a new one
  EXPECT_EQ(copy, original);
}

TEST(HeldJson, AnotherKindsListCopiedWithItsRecordIsItsOwn) {
  Quenzo::SpawnableObjectsData record;
  record.OtherKinds.Set("LanternData", Json::array({Json{{"Lit", true}}}));
  Quenzo::SpawnableObjectsData copy = record;
  copy.OtherKinds.Set("LanternData", Json::array());
  ASSERT_NE(record.OtherKinds.Find("LanternData"), nullptr);
  EXPECT_EQ(record.OtherKinds.Find("LanternData")->size(), 1u);
  EXPECT_FALSE(copy.OtherKinds == record.OtherKinds);
}

}  // namespace
}  // namespace LevelTest
