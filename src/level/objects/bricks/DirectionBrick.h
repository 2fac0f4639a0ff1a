#pragma once
#include "level/objects/Brick.h"

namespace Quenzo {

// A brick that points the way: every ball that touches it leaves from its centre along its
// direction, straight ahead or diagonally, whatever way the ball came.
class DirectionBrick : public Brick {
 public:
  enum class DirectionType { Straight = 0, Angled = 1 };
  DirectionType _directionType = DirectionType::Straight;

  // Forward (straight) or forward + right (angled), normalised; zero when degenerate.
  engine::Vector3 DirectionNormalized() const;

  // Blocked, it reflects like a wall; otherwise it sends the ball along its direction.
  void GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                     engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) override;
  // Sends the mega bomb on its way from its centre, whatever its state.
  MegaBombCourse SteerMegaBomb(Projectile& bomb, engine::Vector3 rayDirection, const engine::RaycastHit& hit,
                               engine::Vector3 direction) override;
  void DressModel(engine::GameObject& model) override;
};

}  // namespace Quenzo
