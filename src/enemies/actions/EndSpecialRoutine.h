#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Releases the enemy turn BeginSpecialRoutine held, and raises FinishedEvent.
class EndSpecialRoutine : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
};

}  // namespace Quenzo
