#pragma once

namespace engine {
class GameObject;
}

namespace Quenzo {

class EnemyAnimated;

// A wooden shield held in front of the enemy's body: a model of three front boards on a
// strap, two back boards on another, and the collider the balls meet (tag "EnemyShield").
void AddEnemyShieldProp(engine::GameObject& enemyObject, EnemyAnimated& enemy);

}  // namespace Quenzo
