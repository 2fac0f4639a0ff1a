#pragma once
#include <memory>

#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Jumps onto the top of a brick stack within Radius world units; FailedEvent when there is
// nowhere to jump or the enemy is busy. The answer comes after the landing, whatever state the graph is in by then.
class JumpUpToRandomBrick : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;
  platform::EventRef FailedEvent;
  int Radius = 5;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;

 private:
  engine::Routine AttemptRoutine();
};

}  // namespace Quenzo
