#pragma once
#include "combat/Hittable.h"
#include "combat/HittableCollider.h"

namespace Quenzo {

// The breakable shield an enemy holds up.
class EnemyShield : public Hittable {};

// The collider of an enemy's shield (tag "EnemyShield"); names the shield it belongs to.
class EnemyShieldCollider : public HittableCollider {
 public:
  engine::Ref<EnemyShield> _enemyShield;
  Hittable* Owner() const override { return _enemyShield.Get(); }
};

}  // namespace Quenzo
