#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Branches on whether the enemy still holds a living shield.
class IsShieldAlive : public EnemyGraphAction {
 public:
  platform::EventRef ShieldAliveEvent;
  platform::EventRef ShieldDeadEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
};

}  // namespace Quenzo
