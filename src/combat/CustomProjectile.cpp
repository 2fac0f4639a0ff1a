#include "combat/CustomProjectile.h"

#include "combat/Projectile.h"
#include "config/ConfigFinder.h"

namespace Quenzo {

void CustomProjectile::Init(Quenzo::Projectile& projectile) {
  if (auto* finder = ConfigFinder::Instance()) _gameConfig = finder->GameConfig();
  _projectile = &projectile;
}

}  // namespace Quenzo
