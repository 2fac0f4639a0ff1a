/*
 * Calls Finish on entry and does nothing to the enemy.
 */
#include "enemies/actions/ShieldTowardsAimLine.h"

namespace Quenzo {

void ShieldTowardsAimLine::OnEnter() { Finish(); }

}  // namespace Quenzo
