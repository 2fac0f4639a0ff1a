#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Shows the enemy's model.
class ShowSelf : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
};

}  // namespace Quenzo
