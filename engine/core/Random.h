#pragma once
#include "engine/core/Math.h"

namespace engine {

// The engine's own unseeded random source, for cosmetic randomness. The game's seeded
// generator is separate and is what rebuilds saved levels.
class Random {
 public:
  // Both ends included.
  static float Range(float minInclusive, float maxInclusive);
  // Upper end excluded; returns min when max <= min.
  static int Range(int minInclusive, int maxExclusive);
  static float value();
  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  static Vector3 onUnitSphere();
  static void InitState(unsigned seed);
};

}  // namespace engine
