/*
 * Raises one of two events on entry; a missing enemy or a missing game configuration counts as the
 * rework switch being off.
 */
#include "enemies/actions/IsReworkAB.h"

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "enemies/Enemy.h"

namespace Quenzo {

void IsReworkAB::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("IsABEvent", IsABEvent);
  inputs.Event("IsNotABEvent", IsNotABEvent);
}

void IsReworkAB::OnEnter() {
  EnemyAnimated* enemy = OwnAnimated();
  Raise((enemy && ConfigFinder::Game() && ConfigFinder::Game()->ReworkMode()) ? IsABEvent : IsNotABEvent);
}

}  // namespace Quenzo
