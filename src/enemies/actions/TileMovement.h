#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// A movement that moves nothing: it finishes a frame later.
class TileMovement : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  platform::EventRef FailedEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnExit() override;

 private:
  engine::Routine WaitRoutine();
  engine::RoutineHandle _behaviourCoroutine;
};

}  // namespace Quenzo
