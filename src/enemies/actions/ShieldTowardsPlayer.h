#pragma once
#include "enemies/actions/ShieldAction.h"

namespace Quenzo {

// Only the raise and hold clips, on the whole body; the collision stays as it was.
class ShieldTowardsPlayer : public ShieldAction {
 public:
  void OnEnter() override;
  void OnExit() override;

  engine::Routine TurnRoutine();
};

}  // namespace Quenzo
