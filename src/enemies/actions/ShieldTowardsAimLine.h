#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Holds its state doing nothing.
class ShieldTowardsAimLine : public EnemyGraphAction {
 public:
  void OnEnter() override;
};

}  // namespace Quenzo
