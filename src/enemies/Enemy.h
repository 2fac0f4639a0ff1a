#pragma once
#include <memory>

#include "combat/Hittable.h"

namespace Quenzo {

class EnemyConfig;

// The board enemy.
class Enemy : public Hittable {
 public:
  // May be none on a template.
  std::shared_ptr<EnemyConfig> _enemyConfig;
  // Fights for the player: takes no damage and no status effect from the player's balls.
  bool _isFriend = false;
};

// An enemy with an animated model.
class EnemyAnimated : public Enemy {};

}  // namespace Quenzo
