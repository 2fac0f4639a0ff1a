/*
 * Converts between a vector and a radius with two angles, the reference-writing functions doing
 * the maths and the value-returning ones wrapping them.
 */
#include "foundation/SphericalCoordinates.h"

#include <cmath>
#include <limits>

namespace Quenzo {

void SphericalCoordinates::SphericalToCartesian(float radius, float polar, float elevation, engine::Vector3& outCart) {
  // Length of the radius laid onto the x-z plane; it shrinks to zero as the elevation nears 90
  // degrees.
  const float a = std::cos(elevation) * radius;
  outCart.x = a * std::cos(polar);
  outCart.y = std::sin(elevation) * radius;
  outCart.z = a * std::sin(polar);
}

engine::Vector3 SphericalCoordinates::ToCartesian() const {
  engine::Vector3 out;
  SphericalToCartesian(radius, polar, elevation, out);
  return out;
}

void SphericalCoordinates::CartesianToSpherical(engine::Vector3 cartCoords, float& outRadius, float& outPolar,
                                                float& outElevation) {
  // Keeps z / x finite in sign: straight along z gives a polar angle of +-90 degrees.
  if (cartCoords.x == 0.0f) cartCoords.x = std::numeric_limits<float>::denorm_min();
  outRadius = cartCoords.Magnitude();
  outPolar = std::atan(cartCoords.z / cartCoords.x);
  // atan only reaches from -90 to +90 degrees, so negative x needs half a turn more: (-1, 0, 1)
  // gives -45, then 135 degrees.
  if (cartCoords.x < 0.0f) outPolar += 3.14159265358979f;
  outElevation = std::asin(cartCoords.y / outRadius);
}

SphericalCoordinates SphericalCoordinates::CartesianToSpherical(engine::Vector3 cartCoords) {
  SphericalCoordinates out;
  CartesianToSpherical(cartCoords, out.radius, out.polar, out.elevation);
  return out;
}

}  // namespace Quenzo
