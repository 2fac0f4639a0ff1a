#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Shows the enemy's health bar, when it has one.
class ShowHealthBar : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
};

}  // namespace Quenzo
