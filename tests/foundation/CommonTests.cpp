/*
 * Tests small shared helpers: short number texts, layer masks, Bezier points, stepping through an
 * enum, setting layers down a hierarchy and a time-based oscillation. The pure functions are
 * called directly with fixed inputs. The layer and oscillation tests first build an engine
 * harness, which must exist before objects are created or game time is read.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Time.h"
#include "foundation/Common.h"

namespace Quenzo {

enum class ProbePhase { Idle, Run, Jump };
// This specialization lists the members that Next steps through, in order. It stands outside the
// unnamed namespace below because a template can be specialized only in a namespace that encloses
// it.
template <>
struct EnumMembers<ProbePhase> {
  static constexpr std::array cValues{ProbePhase::Idle, ProbePhase::Run, ProbePhase::Jump};
};

namespace {

using engine::Vector3;

TEST(ReadableNumber, CountsBecomeShortTextsRoundedDown) {
  // At most three digits are kept, the rest is cut off and trailing zeros are dropped: 12345 is
  // 12.345K and shows as 12.3K, while 10050 is 10.05K, cut to 10.0 and shown as 10K. Negative
  // numbers are never shortened.
  const std::pair<int, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {-5000, "-5000"},
      {INT_MIN, "-2147483648"},
      {1000, "1K"},
      {1005, "1K"},
      {1010, "1.01K"},
      {1234, "1.23K"},
      {1999, "1.99K"},
      {9999, "9.99K"},
      {10000, "10K"},
      {10050, "10K"},
      {12345, "12.3K"},
      {99999, "99.9K"},
      {100000, "100K"},
      {123456, "123K"},
      {999999, "999K"},
      {1000000, "1M"},
      {1234567, "1.23M"},
      {2000000, "2M"},
      {15500000, "15.5M"},
      {99999999, "99.9M"},
      {123456789, "123M"},
      {1000000000, "1B"},
      {1990000000, "1.99B"},
      {INT_MAX, "2.14B"},
  };
  for (auto [number, text] : cases) EXPECT_EQ(Common::FormatNumberIntoReadableString(number), text) << number;
}

TEST(ReadableNumber, FloatsAreTruncatedFirst) {
  EXPECT_EQ(Common::FormatNumberIntoReadableString(1999.9f), "1.99K");
  EXPECT_EQ(Common::FormatNumberIntoReadableString(999.99f), "999");
  // Truncation gives 0 before any text is made, so no minus sign is left.
  EXPECT_EQ(Common::FormatNumberIntoReadableString(-0.7f), "0");
  EXPECT_EQ(Common::FormatNumberIntoReadableString(-1500.5f), "-1500");
}

TEST(Common, LayerMaskContainsLooksAtTheLayersBit) {
  EXPECT_TRUE(Common::LayerMaskContains(0b1010, 1));
  EXPECT_FALSE(Common::LayerMaskContains(0b1010, 2));
  EXPECT_TRUE(Common::LayerMaskContains(0b1010, 3));
  EXPECT_TRUE(Common::LayerMaskContains(0b1010, 33));  // layer mod 32
  // INT_MIN has just bit 31 set, so the sign bit must work as an ordinary layer.
  EXPECT_TRUE(Common::LayerMaskContains(INT_MIN, 31));
  EXPECT_FALSE(Common::LayerMaskContains(0, 0));
}

TEST(Common, CubeBezierRunsFromFirstToLastPoint) {
  const Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 1}, p3{4, 0, 2};
  EXPECT_EQ(Common::CubeBezier3(p0, p1, p2, p3, 0.0f), p0);
  const Vector3 end = Common::CubeBezier3(p0, p1, p2, p3, 1.0f);
  EXPECT_NEAR(end.x, 4.0f, 1e-5f);
  EXPECT_NEAR(end.y, 0.0f, 1e-5f);
  EXPECT_NEAR(end.z, 2.0f, 1e-5f);
  // Halfway is (p0 + 3 p1 + 3 p2 + p3) / 8.
  const Vector3 mid = Common::CubeBezier3(p0, p1, p2, p3, 0.5f);
  // For x this is (0 + 3*1 + 3*3 + 4) / 8 = 2.
  EXPECT_NEAR(mid.x, 2.0f, 1e-5f);
  EXPECT_NEAR(mid.y, 1.5f, 1e-5f);
  EXPECT_NEAR(mid.z, 0.625f, 1e-5f);
}

TEST(Common, NextWrapsFromTheLastMemberToTheFirst) {
  EXPECT_EQ(Common::Next(ProbePhase::Idle), ProbePhase::Run);
  EXPECT_EQ(Common::Next(ProbePhase::Run), ProbePhase::Jump);
  EXPECT_EQ(Common::Next(ProbePhase::Jump), ProbePhase::Idle);
  // 9 is not in the member list, and such a value also leads to the first member.
  EXPECT_EQ(Common::Next(static_cast<ProbePhase>(9)), ProbePhase::Idle);
}

TEST(Common, SetLayerRecursivelyReachesInactiveChildren) {
  engine::Harness h;
  auto* root = engine::GameObject::Create("root");
  auto* child = engine::GameObject::Create("child", &root->transform());
  auto* grandchild = engine::GameObject::Create("grandchild", &child->transform());
  // Switching the child off before the call puts the grandchild below an inactive parent, so a
  // walk over active objects alone would miss both.
  child->SetActive(false);
  Common::SetLayerRecursively(root, 7);
  EXPECT_EQ(root->layer(), 7);
  EXPECT_EQ(child->layer(), 7);
  EXPECT_EQ(grandchild->layer(), 7);
  Common::SetLayerRecursively(nullptr, 3);  // nothing to do, no crash
}

TEST(Common, OscillateFollowsGameTime) {
  engine::Harness h;
  EXPECT_EQ(Common::Oscillate(2.0f, 3.0f), 0.0f);
  h.Step(30);
  const float t = engine::Time::time();
  // At time 0 both sides of the next check would be 0 and prove nothing.
  ASSERT_GT(t, 0.0f);
  EXPECT_FLOAT_EQ(Common::Oscillate(2.0f, 3.0f), std::sin(t * 2.0f) * 3.0f);
}

}  // namespace
}  // namespace Quenzo
