/*
 * One call on entry; without an animated enemy nothing happens.
 */
#include "enemies/actions/PutToSleep.h"

#include "enemies/Enemy.h"

namespace Quenzo {

void PutToSleep::OnEnter() {
  if (EnemyAnimated* enemy = OwnAnimated()) enemy->PutToSleep();
}

}  // namespace Quenzo
