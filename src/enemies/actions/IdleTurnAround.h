#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Turns by a random angle between MinRotation and MaxRotation over TurnSpeed seconds and
// finishes a frame later, the turn going on.
class IdleTurnAround : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  platform::GraphFloat TurnSpeed;
  platform::GraphFloat MinRotation;
  platform::GraphFloat MaxRotation;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnExit() override;

 private:
  engine::Routine TurnRoutine();
  engine::RoutineHandle _behaviourCoroutine;
};

}  // namespace Quenzo
