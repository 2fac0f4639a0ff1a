/*
 * Feeds hand-written keys, given as JSON or built directly, to curves and gradients and checks
 * what Evaluate returns at the keys, between them and beyond both ends. Outside the key range the
 * nearest key's value holds, and an object without keys has a fixed answer: 0 for a curve, white
 * for a gradient.
 */
#include <gtest/gtest.h>

#include "config/ConfigCurves.h"
#include "config/ConfigJson.h"
#include "config/ConfigJsonTree.h"

namespace Quenzo {
namespace {

TEST(AnimationCurve, PassesThroughItsKeysAndHoldsOutsideThem) {
  auto curve = AnimationCurve::FromJson(nlohmann::json::parse(
      R"([{"time": 1, "value": 3, "inTangent": 0, "outTangent": 0}, {"time": 0, "value": 1, "outTangent": 0}])"));
  ASSERT_EQ(curve.keys.size(), 2u);
  EXPECT_EQ(curve.keys[0].time, 0);  // sorted by time
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2);  // flat tangents: the midpoint of a smooth step
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 3);
  EXPECT_FLOAT_EQ(curve.Evaluate(7), 3);
  EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.3f), 0);

  // Tangents of a straight line keep the curve straight.
  AnimationCurve line{{{0, 0, 2, 2}, {1, 2, 2, 2}}};
  EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.5f);
}

TEST(Gradient, BlendsColourAndAlphaKeysApartAndIsWhiteWithoutKeys) {
  auto gradient = Gradient::FromJson(nlohmann::json::parse(R"({
      "colorKeys": [{"color": [1, 0, 0], "time": 0}, {"color": [0, 0, 1], "time": 1}],
      "alphaKeys": [{"alpha": 1, "time": 0.5}, {"alpha": 0, "time": 1}]})"));
  EXPECT_EQ(gradient.Evaluate(0), engine::Color(1, 0, 0, 1));
  EXPECT_EQ(gradient.Evaluate(0.5f), engine::Color(0.5f, 0, 0.5f, 1));
  // The colour keys span 0 to 1 but the alpha keys only 0.5 to 1, so 0.75 is halfway between alpha
  // 1 and alpha 0.
  EXPECT_EQ(gradient.Evaluate(0.75f).a, 0.5f);
  EXPECT_EQ(gradient.Evaluate(2), engine::Color(0, 0, 1, 0));
  EXPECT_EQ(Gradient{}.Evaluate(0.4f), engine::Color::white);
  // A JSON array is rejected with an exception, not read as a gradient without keys.
  EXPECT_THROW(Gradient::FromJson(nlohmann::json::array()), ConfigJson::FieldError);
}

}  // namespace
}  // namespace Quenzo
