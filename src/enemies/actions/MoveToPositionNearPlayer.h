#pragma once
#include <memory>

#include "enemies/actions/EnemyGraphAction.h"

namespace platform {
class Path;
}

namespace Quenzo {

// Walks to a walkable node within Radius of the character; FailedEvent when it cannot get there,
// and then it appears beside the character. Its walk outlives the state.
class MoveToPositionNearPlayer : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  platform::EventRef FailedEvent;
  int Radius = 3;
  platform::GraphBool WalkToDestination;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;

 private:
  engine::Routine MoveRoutine();
  engine::RoutineHandle _routine;
  std::shared_ptr<platform::Path> _path;
};

}  // namespace Quenzo
