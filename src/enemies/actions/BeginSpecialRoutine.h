#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Marks its enemy busy, so the enemy turn waits for it (before the bricks roll for at most
// the turn's limit, after them without one), and raises FinishedEvent. Every path of a graph
// from here reaches EndSpecialRoutine or the enemy's death.
class BeginSpecialRoutine : public EnemyGraphAction {
 public:
  platform::EventRef FinishedEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
};

}  // namespace Quenzo
