#pragma once
#include <memory>

#include "enemies/actions/EnemyGraphAction.h"

namespace platform {
class Path;
}

namespace Quenzo {

// Walks to a random reachable node at its own height in the chosen area; FailedEvent when
// none is found (an enemy found outside the playable area is first put back inside it).
class MoveToRandomNode : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  platform::EventRef FailedEvent;
  platform::GraphInt _maxAttempts;
  int NodeSearchBoundsMode = 0;
  platform::GraphBool WalkToDestination;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  engine::Routine MoveRoutine();
  void PullBackInside();
  engine::RoutineHandle _routine;
  std::shared_ptr<platform::Path> _path;
};

}  // namespace Quenzo
