#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Hides the enemy's health bar, in the new meta only.
class HideHealthBar : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
};

}  // namespace Quenzo
