#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
struct RaycastHit;
}

namespace Quenzo {

class Projectile;

// Something a ball meets outside the board's hittables that answers the contact itself
// instead of as a wall (the character's shield pieces): on the object of the hit collider.
class BallContact : public engine::Component {
 public:
  // The direction the ball goes on in; `reflected` is its mirror off the surface it met.
  virtual engine::Vector3 AnswerBallContact(Projectile& ball, const engine::RaycastHit& hit, engine::Vector3 direction,
                                            engine::Vector3 reflected) = 0;
};

}  // namespace Quenzo
