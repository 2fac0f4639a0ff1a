/*
 * Switches the bar on and raises FinishedEvent in the same call, whether there is an enemy or not.
 */
#include "enemies/actions/ShowHealthBar.h"

#include "enemies/Enemy.h"

namespace Quenzo {

void ShowHealthBar::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void ShowHealthBar::OnEnter() {
  if (EnemyAnimated* enemy = OwnAnimated()) enemy->ShowHealthBar(true);
  Raise(FinishedEvent);
}

}  // namespace Quenzo
