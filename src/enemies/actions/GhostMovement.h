#pragma once
#include "enemies/actions/FlyingGlide.h"

namespace Quenzo {

class Brick;

// Glides a ghost at ground level to a random cell of the playing area, straight through
// bricks: inside them it fades to a fifth, slows, and heals the brick ahead of it.
class GhostMovement : public FlyingGlide {
 public:
  static constexpr float cFadedAlpha = 0.2f;
  static constexpr float cSlowedMultiplier = 0.4f;
  static constexpr float cHealShare = 0.1f;
  static constexpr float cHealEverySeconds = 3;

  void OnEnter() override;
  float AlphaTarget() const { return _alphaTarget; }
  float SpeedMultiplier() const { return _speedMultiplier; }
  // The fade, slow-down and heals of one frame at the ghost's position.
  void BrickCheck(Enemy& enemy);
  // Moves every renderer's "_Alpha" a tenth of the way to the target.
  void Fade(Enemy& enemy);

 protected:
  engine::Vector3 Destination(const LevelSection& section) override;
  float FollowHeight(const Enemy& enemy) const override { return FloorHeight(enemy); }
  void ChaseStep(Enemy& enemy) override;
  void AfterChase(Enemy& enemy) override;

 private:
  void HealBrick(Brick& brick);
  float _alphaTarget = 1;
  float _speedMultiplier = 1;
  float _timeOfLastHealedBrick = 0;
  engine::Ref<Brick> _lastBrickHealed;
};

}  // namespace Quenzo
