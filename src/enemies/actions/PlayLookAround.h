#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Plays the look-around clip once at AnimationSpeed (the idle clip without one), agent held.
class PlayLookAround : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  platform::GraphFloat AnimationSpeed;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;

 private:
  engine::Routine LookRoutine();
  engine::RoutineHandle _routine;
};

}  // namespace Quenzo
