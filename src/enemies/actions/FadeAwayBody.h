#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Dissolves the enemy's body; FinishedEvent once it is gone.
class FadeAwayBody : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;

 private:
  engine::Routine FadeRoutine();
};

}  // namespace Quenzo
