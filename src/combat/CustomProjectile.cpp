/*
 * Remembers the ball so that derived kinds can reach it.
 */
#include "combat/CustomProjectile.h"

#include "combat/Projectile.h"
#include "config/ConfigFinder.h"

namespace Quenzo {

void CustomProjectile::Init(Quenzo::Projectile& projectile) { _projectile = &projectile; }

}  // namespace Quenzo
