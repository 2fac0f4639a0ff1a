#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Plays the kind's battle cry at AnimationSpeed and finishes when it ends; a kind without one
// logs it and finishes at once.
class PlayBattleCry : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  platform::GraphFloat AnimationSpeed;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnExit() override;

 private:
  engine::Routine CryRoutine();
  engine::RoutineHandle _behaviourCoroutine;
};

}  // namespace Quenzo
