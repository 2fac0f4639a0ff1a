/*
 * Checks the conversion between spherical and Cartesian coordinates both ways, with angles in
 * radians. Polar turns from x towards z, and elevation rises towards y.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/SphericalCoordinates.h"
#include "support/VectorAsserts.h"

namespace Quenzo {
namespace {

using engine::Vector3;

constexpr float cPi = 3.14159265f;

TEST(SphericalCoordinates, AnglesPointAlongTheAxes) {
  Vector3 out;
  SphericalCoordinates::SphericalToCartesian(2, 0, 0, out);
  ExpectNear(out, {2, 0, 0});
  SphericalCoordinates::SphericalToCartesian(1, cPi / 2, 0, out);
  ExpectNear(out, {0, 0, 1});
  ExpectNear(SphericalCoordinates(3, 0, cPi / 2).ToCartesian(), {0, 3, 0});
}

TEST(SphericalCoordinates, CartesianRoundTrips) {
  // Negative x matters here: (-3, 1, 2) and (3, 1, -2) share the ratio z/x, so the arctangent of
  // that ratio alone cannot tell them apart.
  for (Vector3 v : {Vector3{1, 2, 3}, Vector3{-3, 1, 2}, Vector3{-1, -1, -1}, Vector3{0, 0, 5}, Vector3{0, 2, -4}}) {
    const SphericalCoordinates s = SphericalCoordinates::CartesianToSpherical(v);
    EXPECT_NEAR(s.radius, v.Magnitude(), 1e-5f);
    ExpectNear(s.ToCartesian(), v);
  }
}

// Dividing by an x of zero is avoided this way, and polar comes out at a quarter turn.
TEST(SphericalCoordinates, ZeroXIsTreatedAsATinyPositiveX) {
  const SphericalCoordinates alongZ = SphericalCoordinates::CartesianToSpherical({0, 0, 5});
  EXPECT_NEAR(alongZ.polar, cPi / 2, 1e-6f);
  EXPECT_NEAR(alongZ.elevation, 0.0f, 1e-6f);
  const SphericalCoordinates backwards = SphericalCoordinates::CartesianToSpherical({-2, 0, 0});
  EXPECT_NEAR(backwards.polar, cPi, 1e-6f);
}

}  // namespace
}  // namespace Quenzo
