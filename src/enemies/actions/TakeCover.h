#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// An archer behind the brick in front of it draws its bow and holds it until the graph leaves
// the state; FailedEvent, and nothing else, when there is no brick in front.
class TakeCover : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  platform::EventRef FailedEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnExit() override;

  // An alive brick of the section stands in the cell one row nearer the player.
  static bool BrickInFront(const Enemy& enemy);

 private:
  engine::Routine DrawRoutine();
  engine::RoutineHandle _routine;
};

}  // namespace Quenzo
