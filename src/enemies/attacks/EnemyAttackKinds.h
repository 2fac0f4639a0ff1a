#pragma once
#include "foundation/KindRegistry.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class EnemyConfig;

// An attack kind's name ("ProjectileAttack") to what puts it, with the body parts it moves,
// on an enemy's object; the enemy kinds name theirs.
using EnemyAttackRegistry = KindRegistry<void(engine::GameObject&, const EnemyConfig*)>;

EnemyAttackRegistry& EnemyAttacks();

// One line per kind of src/enemies/attacks/.
void RegisterEnemyAttacks(EnemyAttackRegistry& attacks);

}  // namespace Quenzo
