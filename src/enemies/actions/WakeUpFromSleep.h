#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Wakes the enemy (its get-up clip when it slept) and then FinishedEvent.
class WakeUpFromSleep : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;

 private:
  engine::Routine WakeRoutine();
  engine::RoutineHandle _behaviourCoroutine;
};

}  // namespace Quenzo
