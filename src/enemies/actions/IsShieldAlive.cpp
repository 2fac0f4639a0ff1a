/*
 * Puts one question to the enemy on entry and raises the matching event; having no enemy counts as
 * ShieldDeadEvent.
 */
#include "enemies/actions/IsShieldAlive.h"

#include "enemies/Enemy.h"

namespace Quenzo {

void IsShieldAlive::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("ShieldAliveEvent", ShieldAliveEvent);
  inputs.Event("ShieldDeadEvent", ShieldDeadEvent);
}

void IsShieldAlive::OnEnter() {
  EnemyAnimated* enemy = OwnAnimated();
  Raise((enemy && enemy->IsShieldAlive()) ? ShieldAliveEvent : ShieldDeadEvent);
}

}  // namespace Quenzo
