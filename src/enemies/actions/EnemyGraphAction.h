#pragma once
#include "engine/core/Object.h"
#include "platform/behaviour/BehaviourAction.h"

namespace Quenzo {

class Character;
class Enemy;
class EnemyAnimated;

// Base of the enemies' behaviour actions: the enemy they work on is found among the graph
// owner's parents, once, and then kept.
class EnemyGraphAction : public platform::BehaviourAction {
 protected:
  // Null when the graph hangs under no enemy or the enemy is gone.
  Enemy* OwnEnemy();
  EnemyAnimated* OwnAnimated();
  static Character* PlayerCharacter();

 private:
  engine::Ref<Enemy> _enemy;
};

}  // namespace Quenzo
