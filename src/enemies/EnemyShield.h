#pragma once
#include "combat/Hittable.h"

namespace Quenzo {

// The breakable shield an enemy holds up.
class EnemyShield : public Hittable {};

// The collider of an enemy's shield (tag "EnemyShield"); names the shield it belongs to.
class EnemyShieldCollider : public engine::Component {
 public:
  engine::Ref<EnemyShield> _enemyShield;
};

}  // namespace Quenzo
