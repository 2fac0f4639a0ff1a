#pragma once
#include <memory>

#include "enemies/actions/EnemyGraphAction.h"

namespace platform {
class Path;
}

namespace Quenzo {

// Walks to a node behind a brick within Radius cells (one path attempt per MaxAttempts);
// FailedEvent when there is none to reach.
class MoveToCover : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  platform::EventRef FailedEvent;
  platform::GraphInt MaxAttempts;
  int NodeSearchAreaMode = 0;
  platform::GraphBool IgnoreNodesBehind;
  platform::GraphBool WalkToDestination;
  int Radius = 5;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  engine::Routine MoveRoutine();
  engine::RoutineHandle _routine;
  std::shared_ptr<platform::Path> _path;
};

}  // namespace Quenzo
