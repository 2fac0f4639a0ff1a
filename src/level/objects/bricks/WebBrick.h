#pragma once
#include <vector>

#include "level/objects/Brick.h"

namespace Quenzo {

// A sticky brick: a ball that touches it is caught, carried a unit on and then sent back to
// the player.
class WebBrick : public Brick {
 public:
  const std::vector<engine::Ref<Projectile>>& ProjectilesInWeb() const { return _projectilesInWeb; }
  virtual void ProjectileHit(Projectile& projectile);
  // Every ball that touches the web is caught.
  bool CatchBall(Projectile& ball) override {
    ProjectileHit(ball);
    return true;
  }

 private:
  engine::Routine ReleaseRoutine(engine::Ref<Projectile> projectile);
  std::vector<engine::Ref<Projectile>> _projectilesInWeb;
};

}  // namespace Quenzo
