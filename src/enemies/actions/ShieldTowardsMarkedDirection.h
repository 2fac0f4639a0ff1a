#pragma once
#include "enemies/actions/ShieldAction.h"

namespace Quenzo {

// Raises the shield and, while the aim line marks the enemy, turns it toward where the
// line comes from; holds until the state is left.
class ShieldTowardsMarkedDirection : public ShieldAction {
 public:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  engine::Routine TurnRoutine();
};

}  // namespace Quenzo
