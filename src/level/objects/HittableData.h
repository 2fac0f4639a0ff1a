#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Quenzo {

// The level data record of a free-standing hittable.
struct HittableData {
  std::string ID;
  int MaxHealth = 0;
  float Health = 0;
  engine::Vector3 GridPosition;
  engine::Vector3 Rotation;  // Euler degrees
};

}  // namespace Quenzo
