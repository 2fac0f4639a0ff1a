#include "enemies/Enemy.h"

#include "combat/BattleBoard.h"
#include "combat/CustomProjectile.h"
#include "config/EnemyConfig.h"
#include "config/PlayerConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "level/objects/Brick.h"
#include "level/sections/GridBox.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"

namespace Quenzo {

namespace {
LevelSection* SectionOf(const Hittable& h) {
  auto* board = h.Board();
  return board ? board->GetComponent<LevelSection>() : nullptr;
}
}  // namespace

void Enemy::InitOnBoard(const Quenzo::EnemyData& data, LevelSection& section) {
  _enemyData = data;
  Hittable::Init(&section);
  transform().SetLocalPosition(data.GridPosition);
  transform().SetLocalEulerAngles(data.Rotation);
}

void Enemy::SetOutsideLevelSection() {
  Hittable::SetOutsideLevelSection();
  if (auto* section = SectionOf(*this)) section->AddDamageableOutsideLevelSection(*this);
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

void Enemy::MoveEnemyToRolledPosition(int rollCount, Brick& brick) {
  _landingFromRolling = true;
  const engine::BoundsInt box = brick.GetRolledBrickBoundsInt(rollCount);
  const engine::Vector3 p = transform().localPosition();
  const engine::Vector3 to(static_cast<float>(static_cast<int>(p.x)),
                           static_cast<float>(box.position.y + box.size.y) + 0.5f, static_cast<float>(box.position.z));
  engine::Ref<Enemy> self(this);
  engine::Tween::LocalMove(transform(), to, static_cast<float>(rollCount) * 0.5f).OnComplete([self] {
    if (auto* e = self.Get()) e->_landingFromRolling = false;
  });
}

bool Enemy::CheckIfPositionIsClearInFutureBounds(engine::Vector3Int cell) const {
  auto* section = SectionOf(*this);
  auto* bricks = section ? section->_levelSectionBricks.Get() : nullptr;
  if (!bricks) return true;
  for (const auto& box : bricks->NextTurnRotatedBounds())
    if (GridBox::Contains(box, cell)) return false;
  return true;
}

void Enemy::AttemptToMoveIntoPositionFromRoll(engine::Vector3Int cell) {
  if (CheckIfPositionIsClearInFutureBounds(cell))
    transform().SetLocalPosition(cell.ToVector3());
  else
    Squash();
}

void Enemy::DecreaseYLevel() {
  const engine::Vector3 p = transform().localPosition();
  if (GridPosition().y < 1) return;
  engine::Tween::LocalMoveY(transform(), p.y - 1, 0.25f).SetEase(engine::Ease::OutBounce);
}

void Enemy::Squash() {
  if (!Alive() || _isBeingDropped) return;
  if (_enemyConfig && !_enemyConfig->CanBeSquashedFromBrick) return;
  Kill();
}

}  // namespace Quenzo
