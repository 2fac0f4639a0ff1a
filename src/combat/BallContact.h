#pragma once
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace Quenzo {

class Projectile;

// A component met by a ball's cast that answers the contact itself instead of being struck
// as a hittable (a gate across the board turns or clones the ball). The ball asks the
// collider's object for one before it looks for a hittable.
class BallContact {
 public:
  virtual ~BallContact() = default;
  // The direction the ball goes on in; the contact is not one of the ball's bounces.
  virtual engine::Vector3 TakeBallContact(Projectile& ball, const engine::RaycastHit& hit, engine::Vector3 rayDirection,
                                          engine::Vector3 direction) = 0;
};

}  // namespace Quenzo
