#pragma once
// Takes the character out of the player's hands and runs or walks it to a point, the way
// the stick would: it chases an aim point that starts on the target's forward line and
// slides to the destination, so the character comes in from in front of the target and
// arrives on a smooth curve. A second routine walks it back out, away from the last target,
// and hands control back (the caller resets the gate's slice look). A component on the
// character.
#include <functional>

#include "combat/Character.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "level/objects/ChestScreens.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class CharacterMovementOverrideRoutines : public engine::Component, public CharacterWalk {
 public:
  // Arrival: horizontal distance to the destination at most this.
  static constexpr float cArriveDistance = 0.1f;
  // How far the away routine walks back from the last target.
  static constexpr float cAwayDistance = 2.5f;
  // The walk back gives up after this long (game time) without coming this much nearer.
  static constexpr float cGiveUpSeconds = 2.0f;
  static constexpr float cProgressDistance = 0.05f;

  void Start() override;
  void Init(Character& character);

  // Stops a move still running (logged) and starts a new one; the override stays on after
  // arrival, whoever started the move switches it off.
  void OverrideCharacterMovementTowardsDestination(engine::Transform* target, CharacterMovementType type,
                                                   engine::Vector3 destination, std::function<void()> onArrived);
  void OverrideCharacterMovementAwayFromLastDestination();
  // The chests' walk.
  void WalkCharacterTo(engine::Transform* target, CharacterMovementType type, engine::Vector3 destination,
                       std::function<void()> onArrived) override {
    OverrideCharacterMovementTowardsDestination(target, type, destination, std::move(onArrived));
  }
  void StopWalk() override { StopMovingTowardsDestination(); }
  // The point of the line nearest to `point`, moved back 0.2 along the line.
  static engine::Vector3 NearestPointOnLine(engine::Vector3 origin, engine::Vector3 direction, engine::Vector3 point);

  bool MovingTowardsDestination() const { return _running.IsRunning(); }
  // Ends a move towards a destination where it stands, without its arrival; the override
  // stays on.
  void StopMovingTowardsDestination();
  // The transform of the last target walked to; null when none or gone.
  engine::Transform* LastTarget() const { return _lastTransformTarget.Get(); }
  engine::Vector3 AimPoint() const { return _positionOnPlaneToDestination; }

 private:
  engine::Routine MoveTowardsRoutine(CharacterMovementType type, engine::Vector3 destination,
                                     std::function<void()> onArrived);
  engine::Routine MoveAwayRoutine();
  // Moves the aim point towards `to` and steers the character at it, for one frame.
  void StepTowards(engine::Vector3 to);

  engine::Ref<Character> _character;
  engine::RoutineHandle _running;
  engine::Vector3 _positionOnPlaneToDestination;
  engine::Ref<engine::Transform> _lastTransformTarget;
};

}  // namespace Quenzo
