#pragma once
#include "enemies/actions/FlyingGlide.h"

namespace Quenzo {

// Glides an enemy back to the cell the level placed it on, straight over whatever lies
// between: the follow target runs there in frame time while the body closes on it every
// physics step. It never fails.
class MoveToStartPosition : public FlyingGlide {
 public:
  float SpeedMultiplier = 1;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  // The body moves in physics steps only.
  void OnUpdate() override {}
  void OnFixedUpdate() override;

  // The start cell in world units, on the section's floor.
  static engine::Vector3 StartPosition(const Enemy& enemy, const LevelSection& section);
  // One physics step of the body after its follow target: a fixed share of the gap, more
  // across than up and down, never past the target; nothing while it cannot run.
  static engine::Vector3 Chased(engine::Vector3 body, engine::Vector3 followTarget, float runningSpeed, float step,
                                float speedMultiplier);

 protected:
  engine::Vector3 Destination(const LevelSection& section) override;
  float FollowHeight(const Enemy& enemy) const override { return FloorHeight(enemy); }
  void ChaseStep(Enemy& enemy) override;
};

}  // namespace Quenzo
