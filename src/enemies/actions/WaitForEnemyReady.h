#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Waits frame by frame until its enemy stands placed and is no longer being spawned, then
// raises FinishedEvent; an enemy gone meanwhile leaves the state as it is.
class WaitForEnemyReady : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnExit() override;

 private:
  engine::Routine WaitRoutine();
  engine::RoutineHandle _behaviourCoroutine;
};

}  // namespace Quenzo
