#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// The attack step of a board enemy's graph: its main attack at the player's character,
// then FinishedEvent. It does not hold the turn; the graph does that around it.
class AttackPlayer : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnExit() override;

 private:
  engine::Routine AttackRoutine();
  engine::RoutineHandle _routine;
};

}  // namespace Quenzo
