/*
 * Checks that GameConfig takes its fields from JSON strictly: a value that does not fit its field
 * raises a FieldError naming the field and the value, instead of being rounded, cut or replaced by
 * a default.
 */
#include <gtest/gtest.h>

#include "config/ConfigJson.h"
#include "config/ConfigJsonTree.h"
#include "config/ConfigMembers.h"
#include "config/GameConfig.h"

namespace Quenzo {
namespace {

using nlohmann::json;

// Gives the fault's text, or an empty string when the asset reads without one. Another kind of
// exception is not caught and fails the test.
std::string ReadFault(const json& asset) {
  try {
    GameConfig::FromJson(asset);
  } catch (const ConfigJson::FieldError& e) {
    return e.what();
  }
  return {};
}

TEST(ConfigMembers, NumbersThatDoNotFitTheirFieldAreReportedWithTheField) {
  struct Case {
    json asset;
    std::string fault;
  };
  // 3000000000 lies beyond a 32-bit int, whose top is 2147483647, and 1e300 beyond a float, though
  // both are valid JSON numbers.
  const Case cases[] = {
      {{{"MaxBallsAllowedCount", 1e30}}, "field 'MaxBallsAllowedCount': 1e+30 is out of range"},
      {{{"MaxBallsAllowedCount", 3000000000LL}}, "field 'MaxBallsAllowedCount': 3000000000 is out of range"},
      {{{"MaxBallsAllowedCount", -3000000000LL}}, "field 'MaxBallsAllowedCount': -3000000000 is out of range"},
      {{{"MaxBallsAllowedCount", 2.5}}, "field 'MaxBallsAllowedCount': 2.5 is not a whole number"},
      {{{"MaxBallsAllowedCount", "many"}}, "field 'MaxBallsAllowedCount': expected a whole number, not \"many\""},
      {{{"BrickRotateSpeed", 1e300}}, "field 'BrickRotateSpeed': 1e+300 is out of range"},
      {{{"TurnBased", 1}}, "field 'TurnBased': expected true or false, not 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadFault(c.asset), c.fault) << c.asset.dump();
}

TEST(ConfigMembers, WholeNumbersWrittenAsFloatsAreTaken) {
  auto config = GameConfig::FromJson({{"MaxBallsAllowedCount", 40.0}});
  EXPECT_EQ(config->MaxBallsAllowedCount, 40);
}

// The message is matched by its start: rfind from position 0 gives 0 just when the text begins so.
// An accepted asset would give an empty text and fail.
TEST(ConfigMembers, AnAssetThatIsNoObjectIsRefusedNotReadAsDefaults) {
  for (const json& top : {json::array(), json(42), json("GameConfig")})
    EXPECT_EQ(ReadFault(top).rfind("expected an object", 0), 0u) << top.dump();
}

}  // namespace
}  // namespace Quenzo
