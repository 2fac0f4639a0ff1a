#pragma once
#include "engine/core/Math.h"

namespace engine {

// The scene's distance fog, drawn by the lit pass: off, nothing changes.
struct RenderSettings {
  static inline bool fog = false;
  static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
  // From the camera, in world units: nearer is clear, farther is all fog.
  static inline float fogStartDistance = 0;
  static inline float fogEndDistance = 100;
};

}  // namespace engine
