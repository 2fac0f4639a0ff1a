#pragma once
#include "engine/core/Math.h"

namespace Quenzo::BounceRule {

// The surface normal without its vertical part, back at unit length (zero for a flat top
// or bottom). Keeping the tilted normal at its shortened length would reflect a ball back
// into a sloped face, so it is renormalised.
inline engine::Vector3 HorizontalNormal(engine::Vector3 normal) {
  return engine::Vector3(normal.x, 0.0f, normal.z).Normalized();
}

// `direction` mirrored off the horizontal part of `normal`. A surface with no horizontal
// part leaves the direction as it is.
inline engine::Vector3 ReflectOffHorizontal(engine::Vector3 direction, engine::Vector3 normal) {
  const engine::Vector3 n = HorizontalNormal(normal);
  return direction - 2.0f * engine::Dot(direction, n) * n;
}

}  // namespace Quenzo::BounceRule
