#pragma once
#include "combat/Projectile.h"

namespace Quenzo {

// The hand-held mega bomb: it explodes at its first wall or ordinary brick or enemy, and
// is passed on or steered by the bricks that say so (`Hittable::SteerMegaBomb`): laser
// bricks let it through and fire, direction bricks turn it, a living randomizer throws it,
// and a chest sends it on.
class ProjectileMegaBomb : public Projectile {
 public:
  engine::Vector3 HandleCollision(engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                                  engine::Vector3 direction) override;
  void ExplodeBomb();
  bool Exploded() const { return _exploded; }

 private:
  bool _exploded = false;
};

}  // namespace Quenzo
