#pragma once
#include "enemies/actions/EnemyGraphAction.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Quenzo {

// What the shield actions share: the raise on the upper body, the hold, the per-frame turn
// toward the way the shield should face, and lowering it again.
class ShieldAction : public EnemyGraphAction {
 public:
  static constexpr int cUpperBodyLayer = 1;

 protected:
  // Stops a raise left running from an earlier visit, with a line, and holds the agent.
  void BeginRaise(const char* who);
  // One frame of facing `direction`: crouched behind the shield once it faces that way,
  // else turning toward it with the turning clip of that side.
  void FaceStep(engine::Vector3 direction);
  // Block then hold on the upper body; the collision goes on once the block is up.
  engine::Routine RaiseOnUpperBody();
  void EnableShieldCollision(bool enable);
  // Lowers the upper body over half a second and switches the collision off.
  void LowerShield();

  engine::RoutineHandle _routine;
};

}  // namespace Quenzo
