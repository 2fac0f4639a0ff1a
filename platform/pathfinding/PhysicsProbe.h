#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace platform {

// The two physics questions a grid scan asks. Trigger volumes never count.
struct PhysicsProbe {
  // True when a solid collider on `layerMask` overlaps the capsule between the sphere centres
  // `p0` and `p1` of `radius`.
  std::function<bool(engine::Vector3 p0, engine::Vector3 p1, float radius, int layerMask)> checkCapsule;
  // Casts a ray straight down from `origin` for `maxDistance`; on a hit against a solid
  // collider on `layerMask` writes the hit point's height and returns true.
  std::function<bool(engine::Vector3 origin, float maxDistance, int layerMask, float& hitY)> raycastDown;

  // The probe over the engine's physics world.
  static PhysicsProbe FromEngine();
};

}  // namespace platform
