#pragma once
#include <string>

#include "engine/core/Math.h"
#include "foundation/MemberTable.h"

namespace Quenzo {

// The level data record of a free-standing hittable.
struct HittableData {
  std::string ID;
  int MaxHealth = 0;
  float Health = 0;
  engine::Vector3 GridPosition;
  engine::Vector3 Rotation;  // Euler degrees

  static constexpr auto Members() {
    using R = HittableData;
    return MemberTable(Field("ID", &R::ID), Field("MaxHealth", &R::MaxHealth), Field("Health", &R::Health),
                       Field("GridPosition", &R::GridPosition), Field("Rotation", &R::Rotation));
  }
};

}  // namespace Quenzo
