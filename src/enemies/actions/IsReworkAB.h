#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Branches on the game configuration's rework switch.
class IsReworkAB : public EnemyGraphAction {
 public:
  platform::EventRef IsABEvent;
  platform::EventRef IsNotABEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
};

}  // namespace Quenzo
