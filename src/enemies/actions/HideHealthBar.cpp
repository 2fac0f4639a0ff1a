/*
 * Switches the health bar off when NewMetaMode holds, then raises FinishedEvent within the same
 * call, whether or not anything was hidden.
 */
#include "enemies/actions/HideHealthBar.h"

#include "enemies/Enemy.h"
#include "enemies/attacks/AttackRules.h"

namespace Quenzo {

void HideHealthBar::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void HideHealthBar::OnEnter() {
  if (EnemyAnimated* enemy = OwnAnimated(); enemy && NewMetaMode()) enemy->ShowHealthBar(false);
  Raise(FinishedEvent);
}

}  // namespace Quenzo
