#include "enemies/EnemyKinds.h"

#include "enemies/kinds/PlainEnemy.h"

namespace Quenzo {

EnemyKindRegistry& EnemyKinds() {
  static EnemyKindRegistry kinds = [] {
    EnemyKindRegistry filled("EnemyKinds");
    RegisterEnemyKinds(filled);
    return filled;
  }();
  return kinds;
}

void RegisterEnemyKinds(EnemyKindRegistry& kinds) {
  kinds.Add("bat", BuildPlainEnemy);
  kinds.Add("ghost", BuildPlainEnemy);
  kinds.Add("hider", BuildPlainEnemy);
  kinds.Add("borg", BuildPlainEnemy);
  kinds.Add("archernew", BuildPlainEnemy);
  kinds.Add("frog", BuildPlainEnemy);
  kinds.Add("oaf", BuildPlainEnemy);
  kinds.Add("skeleton-minion", BuildPlainEnemy);
  kinds.Add("boss-ogre", BuildPlainEnemy);
}

}  // namespace Quenzo
