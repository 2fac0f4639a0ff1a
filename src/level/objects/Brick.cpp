#include "level/objects/Brick.h"

#include "combat/BounceRule.h"
#include "config/BrickConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Quenzo {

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
