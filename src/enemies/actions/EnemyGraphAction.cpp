#include "enemies/actions/EnemyGraphAction.h"

#include "combat/PlayerController.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"

namespace Quenzo {

Enemy* EnemyGraphAction::OwnEnemy() {
  if (!_enemy) _enemy = Owner().GetComponentInParent<Enemy>();
  return _enemy.Get();
}

EnemyAnimated* EnemyGraphAction::OwnAnimated() {
  Enemy* enemy = OwnEnemy();
  return enemy ? enemy->GetComponent<EnemyAnimated>() : nullptr;
}

Character* EnemyGraphAction::PlayerCharacter() {
  auto* players = Service<PlayerController>::Get();
  return players ? players->Character() : nullptr;
}

}  // namespace Quenzo
