#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

class Character;

// Turns the character's steering into motion over the ground: each frame it moves along
// the last direction it was given (at the running or walking speed of the player
// configuration) and turns toward the desired forward. A direction holds for one frame.
class CharacterMovementDirectional : public engine::Component {
 public:
  // Moves this frame along (x, 0, z); its length (at most 1) scales the speed. Faces the
  // override when given, else the direction of motion.
  void MoveInDirection(float x, float z, std::optional<engine::Vector3> facingOverride = {});
  void Stop();
  engine::Vector3 DesiredForward() const { return _desiredForward; }
  void SetDesiredForward(engine::Vector3 forward);
  engine::Vector3 Velocity() const { return _velocity; }
  // Units a second at full stick.
  float Speed() const;

  void Update() override;

 private:
  engine::Vector3 _move;
  engine::Vector3 _velocity;
  engine::Vector3 _desiredForward = engine::Vector3::forward;
  bool _moveGiven = false;
};

}  // namespace Quenzo
