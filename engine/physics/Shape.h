#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class ShapeKind : uint8_t { Box, Sphere, Capsule };

// A collider's shape in world space. Boxes are oriented (unit axes, half extents);
// spheres and capsules are a core segment p0-p1 (a point for a sphere) with a radius.
struct WorldShape {
  ShapeKind kind{};
  Vector3 center;
  Vector3 axis[3] = {Vector3::right, Vector3::up, Vector3::forward};
  Vector3 half;
  Vector3 p0, p1;
  float radius = 0.0f;
  Bounds aabb;
};

// Exact shape geometry shared by the queries and the physics step.
namespace geom {

WorldShape MakeBox(Vector3 center, Quaternion rotation, Vector3 halfExtents);
WorldShape MakeCapsule(Vector3 p0, Vector3 p1, float radius);  // p0 == p1: a sphere

Vector3 ClosestPoint(const WorldShape& s, Vector3 p);
float SqrDistance(const WorldShape& s, Vector3 p);
// Squared distance between the shape and the segment a-b, and the segment's nearest point.
float SqrDistanceToSegment(const WorldShape& s, Vector3 a, Vector3 b, Vector3* onSegment = nullptr);
bool Overlaps(const WorldShape& a, const WorldShape& b);
// Penetration of a into b: unit normal from b towards a, depth > 0 and a contact point.
bool Penetration(const WorldShape& a, const WorldShape& b, Vector3& normal, float& depth, Vector3& point);

// Ray (unit dir) against the shape; false when the origin is inside or nothing is met
// within maxT.
bool Raycast(const WorldShape& s, Vector3 origin, Vector3 dir, float maxT, float& t, Vector3& normal);

enum class CastResult { Miss, Hit, Overlap };
// Sphere of radius r swept from origin along dir (unit). Overlap: the sphere already
// overlaps the shape at the origin (touching is not overlapping).
CastResult SphereCast(const WorldShape& s, Vector3 origin, float r, Vector3 dir, float maxT, float& t, Vector3& point,
                      Vector3& normal);

// 1 / d per axis, 0 where d is too small to divide by (the path runs parallel there).
// Casts of one path against many shapes share it; see BoxCast.h.
inline Vector3 InverseDirection(Vector3 d) {
  auto inv = [](float v) { return (v < 0.0f ? -v : v) <= 1e-12f ? 0.0f : 1.0f / v; };
  return {inv(d.x), inv(d.y), inv(d.z)};
}

}  // namespace geom
}  // namespace engine
