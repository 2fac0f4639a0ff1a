#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// A killed enemy's last action. A frame later, so the kill has run to its end, the body
// dissolves when `Disolve` is set (FinishedEvent once it is gone) and otherwise stays, with
// FinishedEvent at once.
class PlayDeathAnimation : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  bool Disolve = false;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnExit() override;

 private:
  engine::Routine DeathRoutine();
  engine::RoutineHandle _behaviourCoroutine;
};

}  // namespace Quenzo
