#pragma once
#include "engine/core/Math.h"

namespace Quenzo {

// Radius and two angles in radians: polar in the x-z plane from +x toward +z, elevation
// from that plane toward +y.
class SphericalCoordinates {
 public:
  float radius = 0;
  float polar = 0;
  float elevation = 0;

  SphericalCoordinates() = default;
  SphericalCoordinates(float radius_, float polar_, float elevation_)
      : radius(radius_), polar(polar_), elevation(elevation_) {}

  static void SphericalToCartesian(float radius, float polar, float elevation, engine::Vector3& outCart);
  engine::Vector3 ToCartesian() const;
  static void CartesianToSpherical(engine::Vector3 cartCoords, float& outRadius, float& outPolar, float& outElevation);
  static SphericalCoordinates CartesianToSpherical(engine::Vector3 cartCoords);
};

}  // namespace Quenzo
