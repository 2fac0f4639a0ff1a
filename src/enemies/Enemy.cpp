#include "enemies/Enemy.h"

#include "combat/BattleBoard.h"
#include "combat/CustomProjectile.h"
#include "config/EnemyConfig.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionEnemies.h"

namespace Quenzo {

void Enemy::SetOutsideLevelSection() {
  Hittable::SetOutsideLevelSection();
  auto* board = Board();
  auto* section = board ? board->GetComponent<LevelSection>() : nullptr;
  if (auto* enemies = section ? section->_levelSectionEnemies.Get() : nullptr)
    enemies->_enemiesOutsideSection.emplace_back(this);
}

int Enemy::ExperienceWorth(const PlayerConfig& player) const {
  if (!_enemyConfig) return 0;
  return _enemyConfig->IsBoss ? player.BossXP : player.EnemyXP;
}

void Enemy::StartedCarrying() {
  auto* board = Board();
  if (auto* c = Collider(); board && c) board->ScanPathfindingWithin(c->bounds());
  gameObject().SetLayer(_initialLayerMask);
}

void Enemy::OfferHitToBallKind(CustomProjectile& kind, engine::Vector3 direction) { kind.HitEnemy(*this, direction); }

}  // namespace Quenzo
