#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Sleeps for a random time between min and max seconds, wakes up, then FinishedEvent.
class SleepForDuration : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  platform::GraphFloat min;
  platform::GraphFloat max;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;

 private:
  engine::Routine SleepRoutine();
  engine::RoutineHandle _behaviourCoroutine;
};

}  // namespace Quenzo
