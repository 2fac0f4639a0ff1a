#pragma once
#include "loadout/Sidekick.h"

namespace Quenzo {

// Buzzes round the enemies while the balls are out, stunning each it reaches and hurting
// it when the player's turn runs.
class AnnoyingFlySidekick : public Sidekick {
 public:
  float followCircleSpeed = 6;
  float circleSpeed = 3;
  float circleRadius = 5;
  float circleOscillationHeight = 1;
  float circleOscillationFrequency = 1;
  static constexpr float cCloseToTarget = 3;

  void FollowPlayer() override;
  void PlayerFiredBalls() override { _sidekickState = SidekickState::Attacking; }
  void StartTurnEnd() override;
  void FixedUpdate() override;
  Hittable* TargetedEnemy() const { return _targetedEnemy.Get(); }
  // One step of harassing (public for the battle's own checks).
  void Harass();

 private:
  engine::Vector3 _randomOffset;
  float _timeOfLastRandomOffset = -100;
  float _waitBeforeNewRandomOffset = 0.75f;
  engine::Ref<Hittable> _targetedEnemy;
};

}  // namespace Quenzo
