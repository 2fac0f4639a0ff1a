/*
 * Pins the exact rounding of the vector helpers and the way bounds are trimmed along z. Ties go to
 * the even neighbour, both for whole numbers and for a chosen number of decimal places. The inputs
 * are picked so that another rounding rule would give a different result.
 */
#include <gtest/gtest.h>

#include "foundation/ExtensionMethods.h"

namespace Quenzo {
namespace {

using engine::Bounds;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;

TEST(ExtensionMethods, HalvesRoundToEven) {
  EXPECT_EQ(ExtensionMethods::Snap({2.5f, 3.5f, -2.5f}), Vector3(2, 4, -2));
  EXPECT_EQ(ExtensionMethods::SnapToInt({2.5f, 3.5f, -2.5f}), Vector3Int(2, 4, -2));
  // Rounding ties away from zero would give 1 for 0.5, and rounding them up would give -1 for
  // -1.5.
  EXPECT_EQ(ExtensionMethods::Snap({0.5f, -1.5f, 1.5f}), Vector3(0, -2, 2));
  EXPECT_EQ(ExtensionMethods::SnapToInt({2.4f, -3.7f, 7.51f}), Vector3Int(2, -4, 8));
}

TEST(ExtensionMethods, SingleAndDoublePrecisionRoundingDifferJustBelowOneHalf) {
  // In single precision, adding 0.5 to this value gives exactly 1, while in double precision the
  // sum stays below 1. Snap and SnapToInt therefore disagree here and cannot replace each other.
  const float justBelowHalf = 0.49999997f;
  EXPECT_EQ(ExtensionMethods::Snap({justBelowHalf, -justBelowHalf, 0}), Vector3(1, -1, 0));
  EXPECT_EQ(ExtensionMethods::SnapToInt({justBelowHalf, -justBelowHalf, 0}), Vector3Int(0, 0, 0));
}

TEST(ExtensionMethods, RoundToIntIgnoresItsDecimalPlaces) {
  const Vector3 v{1.26f, -2.5f, 3.5f};
  // The second argument has no effect: 1.26 becomes 1 with either 2 or 0.
  EXPECT_EQ(ExtensionMethods::RoundToInt(v, 2), ExtensionMethods::RoundToInt(v, 0));
  EXPECT_EQ(ExtensionMethods::RoundToInt(v, 2), Vector3Int(1, -2, 4));
}

TEST(ExtensionMethods, RoundKeepsTheGivenDecimalPlaces) {
  // 1.255f * 100 is 125.5 in single precision, a tie that goes to the even 126.
  EXPECT_EQ(ExtensionMethods::Round({1.255f, -2.5f, 0.125f}, 2), Vector3(1.26f, -2.5f, 0.12f));
  EXPECT_EQ(ExtensionMethods::Round({1.25f, 2.5f, -0.35f}, 0), Vector3(1, 2, -0.0f));
  // 2.55f * 10 and -0.35f * 10 land exactly on 25.5 and -3.5 in single precision.
  EXPECT_EQ(ExtensionMethods::Round({1.25f, 2.55f, -0.35f}, 1), Vector3(1.2f, 2.6f, -0.4f));
}

TEST(ExtensionMethods, FloorAndPlaneParts) {
  // Floor goes toward negative infinity, so -0.5 becomes -1, where a plain cast to int would give
  // 0.
  EXPECT_EQ(ExtensionMethods::FloorToInt({-0.5f, 1.9f, -3.0f}), Vector3Int(-1, 1, -3));
  EXPECT_EQ(ExtensionMethods::XZ(Vector3{1, 2, 3}), Vector2(1, 3));
  EXPECT_EQ(ExtensionMethods::XZ(Vector3Int{4, 5, 6}), Vector2Int(4, 6));
  EXPECT_EQ(Vector3IntExtensions::ToVector3({-1, 0, 9}), Vector3(-1, 0, 9));
}

TEST(ExtensionMethods, SubtractFromLowerRaisesOnlyTheNearZEdge) {
  // The second argument is the full size, not the half size.
  const Bounds box({1, 2, 0}, {2, 4, 10});  // z from -5 to 5
  const Bounds raised = ExtensionMethods::SubtractFromLower(box, 4);
  EXPECT_EQ(raised.Min(), Vector3(0, 0, -1));
  EXPECT_EQ(raised.Max(), Vector3(2, 4, 5));
  // Moving one edge shifts the centre by half as much: z from -1 to 5 has its centre at 2 and a
  // half size of 3.
  EXPECT_EQ(raised.center, Vector3(1, 2, 2));
  EXPECT_EQ(raised.extents, Vector3(1, 2, 3));

  const Bounds lowered = ExtensionMethods::SubtractFromUpper(box, 4);
  EXPECT_EQ(lowered.Min(), Vector3(0, 0, -5));
  EXPECT_EQ(lowered.Max(), Vector3(2, 4, 1));
}

}  // namespace
}  // namespace Quenzo
