#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/Shape.h"

namespace physics_test {
namespace {

// Box against box, both turned so that the axis of least overlap is the cross product of
// two edges: a ridge along z pressed into a ridge along x above it.
TEST(ContactGeometryTest, TurnedBoxesTouchAlongTheCrossOfTheirEdges) {
  const Vector3 half{0.5f, 0.5f, 0.5f};
  const float reach = std::sqrt(0.5f);  // each ridge stands sqrt(0.5) from its box's centre
  const WorldShape below = geom::MakeBox(Vector3::zero, Quaternion::Euler(0, 0, 45), half);
  struct Case {
    const char* what;
    Quaternion upper;
    float depth;
  };
  // 0.02 apart the ridges overlap by 2 sqrt(0.5) - 1.4; turned 30 degrees about y the
  // upper box keeps its ridge height, its ridge is no longer square to the lower one.
  const Case cases[] = {
      {"square ridges", Quaternion::Euler(45, 0, 0), 2 * reach - 1.4f},
      {"skew ridges", Quaternion::Euler(45, 30, 0), 2 * reach - 1.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WorldShape above = geom::MakeBox({0, 1.4f, 0}, c.upper, half);
    Vector3 normal, point;
    float depth = 0;
    ASSERT_TRUE(geom::Penetration(below, above, normal, depth, point));
    EXPECT_NEAR(depth, c.depth, 1e-5f);
    ExpectNear(normal, Vector3::down, 1e-5f);
    EXPECT_TRUE(geom::Overlaps(below, above));
    EXPECT_TRUE(geom::Overlaps(above, below));

    // Lifted clear, the cross axis separates them although no face axis does.
    const WorldShape lifted = geom::MakeBox({0, 1.42f, 0}, c.upper, half);
    EXPECT_FALSE(geom::Overlaps(below, lifted));
    EXPECT_FALSE(geom::Penetration(below, lifted, normal, depth, point));
  }
}

TEST(ContactGeometryTest, BoxesSharingAnAxisSeparateOnAFaceAndOverlapByTheLeastDepth) {
  const Vector3 half{0.5f, 0.5f, 0.5f};
  // Both turned about y only: the cross axes of parallel edges drop out.
  const WorldShape a = geom::MakeBox(Vector3::zero, Quaternion::Euler(0, 20, 0), half);
  const WorldShape b = geom::MakeBox({0, 0.9f, 0}, Quaternion::Euler(0, 65, 0), half);
  Vector3 normal, point;
  float depth = 0;
  ASSERT_TRUE(geom::Penetration(a, b, normal, depth, point));
  EXPECT_NEAR(depth, 0.1f, 1e-5f);
  ExpectNear(normal, Vector3::down, 1e-5f);
  EXPECT_FALSE(geom::Overlaps(a, geom::MakeBox({0, 1.01f, 0}, Quaternion::Euler(0, 65, 0), half)));
}

}  // namespace
}  // namespace physics_test
