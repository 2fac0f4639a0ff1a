/*
 * Binds the visual to its sufferer and marks it running.
 */
#include "combat/DSEffect.h"

#include "combat/Damageable.h"

namespace Quenzo {

void DSEffect::Init(Damageable& sufferer) {
  _damageable = &sufferer;
  _running = true;
}

}  // namespace Quenzo
