#pragma once
#include "enemies/actions/EnemyGraphAction.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class LevelSection;

// The glide of the enemies that do not walk the pathfinding graph: turn toward a
// destination, run an invisible follow target there at running speed, let the body chase
// it every frame and finish once the body is within 0.05 of the destination (or once it has
// stopped coming nearer for `cSettleGiveUpSeconds`).
class FlyingGlide : public EnemyGraphAction {
 public:
  static constexpr float cArrivalDistance = 0.05f;
  // Once the follow target stands on the destination: how long a body free to move may go
  // without coming nearer it by more than `cSettleProgress` before the glide is given up.
  static constexpr float cSettleGiveUpSeconds = 1.0f;
  static constexpr float cSettleProgress = 1e-4f;

  platform::EventRef FinishedEvent;
  platform::EventRef FailedEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  engine::Vector3 DestinationTarget() const { return _destinationTarget; }
  engine::Vector3 FollowTarget() const { return _followTarget; }
  // The enemy's running speed; 0 while it is stunned.
  static float RunningSpeed(const Enemy& enemy);
  // The share of the gap a chase closes in one frame: never more than all of it.
  static float ChaseShare(float divisor);

 protected:
  // Drawn once per glide; y is 0.
  virtual engine::Vector3 Destination(const LevelSection& section) = 0;
  // The follow target's height over the enemy's position.
  virtual float FollowHeight(const Enemy& enemy) const = 0;
  // Moves the body toward the follow target, once a frame.
  virtual void ChaseStep(Enemy& enemy) = 0;
  // After the chase, every frame.
  virtual void AfterChase(Enemy& /*enemy*/) {}

  engine::Vector3 _destinationTarget;
  engine::Vector3 _followTarget;

 private:
  engine::Routine GlideRoutine();
  engine::RoutineHandle _routine;
};

// Ground height under a point: a sphere of radius 0.4 cast down from 10 units above it on
// `layerMask`, trigger volumes and `ignored`'s own colliders left out; `floor` when it hits
// nothing.
float GetYLevelAtPoint(engine::Vector3 point, int layerMask, const engine::GameObject* ignored = nullptr,
                       float floor = 0);
// The height an enemy of the section stands at on its floor (feet half a cell below the
// section's cells' centres).
float FloorHeight(const Enemy& enemy);

// The bat and the hover chase their follow target across as fast as they run, and up and
// down faster still.
void ChaseFlying(Enemy& enemy, engine::Vector3 followTarget);

}  // namespace Quenzo
