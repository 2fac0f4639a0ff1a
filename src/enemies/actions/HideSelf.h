#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Hides the enemy's model, in the new meta only.
class HideSelf : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
};

}  // namespace Quenzo
