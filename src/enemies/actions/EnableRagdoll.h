#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Lets the enemy's ragdoll go limp.
class EnableRagdoll : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
};

}  // namespace Quenzo
