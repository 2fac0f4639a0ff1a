#include "level/objects/Brick.h"

#include <cmath>

#include "combat/BounceRule.h"
#include "combat/Projectile.h"
#include "config/BrickConfig.h"
#include "config/ProjectileConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"

namespace Quenzo {

namespace {
constexpr const char* cPhantomBrickID = "phantombrick";
}

LevelSection* Brick::Section() const {
  auto* board = Board();
  return board ? board->GetComponent<LevelSection>() : nullptr;
}

void Brick::SetOutsideLevelSection() {
  Hittable::SetOutsideLevelSection();
  auto* section = Section();
  if (auto* bricks = section ? section->_levelSectionBricks.Get() : nullptr)
    bricks->_bricksOutsideSection.emplace_back(this);
}

void Brick::FallTo(engine::Vector3Int cell) {
  const engine::Vector3 startPosition = transform().position();
  const engine::Quaternion startRotation = transform().rotation();
  transform().SetLocalPosition(cell.ToVector3());
  transform().SetLocalRotation(engine::Quaternion::identity);
  RefreshBounds();
  if (auto* board = Board()) board->UpdatePathfindingFor(*this);
  transform().SetPositionAndRotation(startPosition, startRotation);

  engine::Ref<Brick> self(this);
  engine::Tween::LocalRotate(transform(), engine::Vector3::zero, 0.5f, engine::RotateMode::FastBeyond360)
      .OnComplete([self] {
        if (auto* b = self.Get()) b->transform().SetLocalRotation(engine::Quaternion::identity);
      });
  const float duration = std::fabs(static_cast<float>(cell.y) - transform().position().y) * 0.5f;
  engine::Tween::LocalMove(transform(), cell.ToVector3(), duration)
      .SetEase(engine::Ease::OutBounce)
      .OnComplete([self, cell] {
        auto* b = self.Get();
        if (!b) return;
        b->transform().SetLocalPosition(cell.ToVector3());
        auto* board = b->Board();
        if (board && board->HeightAt(cell.x, cell.z) < b->GridPosition().y) b->DecreaseYLevel();
      });
  engine::Tween::Float(0, 1, duration, [](float) {}).SetTarget(this).OnComplete([self] {
    if (auto* b = self.Get()) {
      b->_isBeingCarried = false;
      b->_isBeingDropped = false;
    }
  });
}

void Brick::LandOnBoard(engine::Vector3Int cell) {
  auto* section = Section();
  if (auto* bricks = section ? section->_levelSectionBricks.Get() : nullptr)
    bricks->AddOrUpdateBrickInLevelAtGridPositionLocal(*this, cell, false);
}

bool Brick::CountsAsHit() const { return !(_brickConfig && _brickConfig->ID == cPhantomBrickID); }

bool LaserBrick::TakeRepeatedContact(Projectile& ball) {
  const ProjectileConfig* config = ball.ProjectilesConfig();
  AddDamage(1, config ? config->DamageType : DamageType::Standard, std::nullopt, false);
  return true;
}

void Brick::RefreshBounds() {
  engine::Vector3Int size{1, 1, 1};
  if (auto* collider = Collider()) {
    const engine::Vector3 s = collider->bounds().Size();
    size = {std::max(1, engine::Mathf::RoundToInt(s.x)), std::max(1, engine::Mathf::RoundToInt(s.y)),
            std::max(1, engine::Mathf::RoundToInt(s.z))};
  }
  _damageableBounds = {GridPosition(), size};
}

void Brick::ChangeBrickState(BrickState brickState) {
  switch (brickState) {
    case BrickState::Normal:
    case BrickState::Blocked:
    case BrickState::Transparent:
      _brickState = brickState;
      return;
  }
  engine::Log::Error("No functionality ready for this brickstate");
}

void Brick::GetBounceData(BounceData& record, Projectile& projectile, engine::Vector3 hitPosition,
                          engine::Vector3 hitDirection, engine::Vector3 normal, bool isAimingTrigger) {
  Hittable::GetBounceData(record, projectile, hitPosition, hitDirection, normal, isAimingTrigger);
  const bool cannotTakeDamage = _brickConfig && !_brickConfig->CanTakeDamage;
  if (_brickState == BrickState::Blocked || cannotTakeDamage) {
    record.MadeBounce = true;
    record.BounceDirection = BounceRule::ReflectOffHorizontal(hitDirection.Normalized(), normal);
  }
}

void LaserBrick::GetBounceData(BounceData& record, Projectile& /*projectile*/, engine::Vector3 /*hitPosition*/,
                               engine::Vector3 hitDirection, engine::Vector3 /*normal*/, bool /*isAimingTrigger*/) {
  record.MadeBounce = false;
  record.BounceDirection = hitDirection;
  record.ExplodeBomb = false;
}

void Chest::GetBounceData(BounceData& record, Projectile& /*projectile*/, engine::Vector3 /*hitPosition*/,
                          engine::Vector3 hitDirection, engine::Vector3 normal, bool /*isAimingTrigger*/) {
  record.MadeBounce = true;
  record.BounceDirection = BounceRule::ReflectOffHorizontal(hitDirection.Normalized(), normal);
}

engine::Vector3 DirectionBrick::DirectionNormalized() const {
  engine::Vector3 d = transform().forward();
  if (_directionType == DirectionType::Angled) d += transform().right();
  return d.Normalized();
}

}  // namespace Quenzo
