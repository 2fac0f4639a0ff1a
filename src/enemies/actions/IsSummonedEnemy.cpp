/*
 * Raises one of two events as the state is entered; without an animated enemy the graph takes the
 * IsNotSummonedEnemyEvent branch.
 */
#include "enemies/actions/IsSummonedEnemy.h"

#include "enemies/Enemy.h"

namespace Quenzo {

void IsSummonedEnemy::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("IsSummonedEnemyEvent", IsSummonedEnemyEvent);
  inputs.Event("IsNotSummonedEnemyEvent", IsNotSummonedEnemyEvent);
}

void IsSummonedEnemy::OnEnter() {
  EnemyAnimated* enemy = OwnAnimated();
  Raise((enemy && enemy->IsSummoned()) ? IsSummonedEnemyEvent : IsNotSummonedEnemyEvent);
}

}  // namespace Quenzo
