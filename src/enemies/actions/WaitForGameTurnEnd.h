#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Finishes once the game's turn is over: at once when none is running.
class WaitForGameTurnEnd : public EnemyGraphAction {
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
