#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "platform/behaviour/BehaviourAction.h"

namespace Quenzo {

class Character;
class Enemy;
class EnemyAnimated;
class EnemyMovementTools;

// Base of the enemies' behaviour actions: the enemy they work on is found among the graph
// owner's parents, once, and then kept.
class EnemyGraphAction : public platform::BehaviourAction {
 protected:
  // Null when the graph hangs under no enemy or the enemy is gone.
  Enemy* OwnEnemy();
  EnemyAnimated* OwnAnimated();
  static Character* PlayerCharacter();
  // The enemy's movement tools, or none.
  EnemyMovementTools* Tools();
  // The clip a walk starts with: idle while carried, running, or walking when asked.
  void PlayStartClip(bool walk, float fade);
  // One frame of turning toward `direction`, with the turning clip while the turn goes
  // right-about; true once it faces that way (and then nothing turns).
  static bool FaceStep(EnemyAnimated& enemy, engine::Vector3 direction);

 private:
  engine::Ref<Enemy> _enemy;
};

}  // namespace Quenzo
