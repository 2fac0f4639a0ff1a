/*
 * Switches the enemy's ragdoll on and raises FinishedEvent in the same call, even when no animated
 * enemy is found.
 */
#include "enemies/actions/EnableRagdoll.h"

#include "enemies/Enemy.h"

namespace Quenzo {

void EnableRagdoll::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void EnableRagdoll::OnEnter() {
  if (EnemyAnimated* enemy = OwnAnimated()) enemy->EnableRagdoll(true);
  Raise(FinishedEvent);
}

}  // namespace Quenzo
