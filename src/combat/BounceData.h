#pragma once
#include "engine/core/Math.h"

namespace Quenzo {

// What a hittable tells a ball (or the aiming preview) about a contact. A ball keeps one
// and reuses it at every contact; it is known as Projectile::BounceData.
struct BounceData {
  bool MadeBounce = true;
  engine::Vector3 BounceDirection;
  bool ExplodeBomb = true;
  bool UseNewRayStart = false;
  engine::Vector3 NewRayStart;

  void Reset() {
    MadeBounce = false;
    BounceDirection = engine::Vector3::zero;
    ExplodeBomb = true;
    UseNewRayStart = false;
    NewRayStart = engine::Vector3::zero;
  }
};

}  // namespace Quenzo
