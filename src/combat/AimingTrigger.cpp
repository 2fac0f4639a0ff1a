#include "combat/AimingTrigger.h"

#include "combat/BattleBoard.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace Quenzo {

void AimingTrigger::Init(BattleBoard& board) {
  _board = &board;
  _animated = false;
  const float width = static_cast<float>(board.GridSize().x);
  if (auto* line = _lineRenderer.Get())
    if (auto material = line->material()) material->SetTextureScale("_MainTex", {width, 1});
  engine::Vector3 scale = transform().localScale();
  scale.x = width;
  transform().SetLocalScale(scale);
  if (auto* zone = _attackZoneTransform.Get()) {
    const engine::Vector3 zoneScale = zone->localScale();
    zone->SetLocalScale({width / scale.x, zoneScale.y, static_cast<float>(board.AttackPlayerZoneDepth())});
  }
}

void AimingTrigger::Move(int z, bool animated) {
  _animated = animated;
  _targetZ = z;
  auto* board = _board.Get();
  if (!board) return;
  // The attack zone in the board's own cells: the zone's rows from the line on, across the
  // board and every stack level.
  _aimingTriggerBounds = {{0, 0, z - board->WorldCell().z}, {board->GridSize().x, 8, board->AttackPlayerZoneDepth()}};
  if (animated) return;
  transform().SetPosition(LinePosition(*board, z, 0));
}

// Half a cell short of the row: the line lies on the boundary in front of it. Both moves
// end here, or the line would slide when a section starts gliding it.
engine::Vector3 AimingTrigger::LinePosition(const BattleBoard& board, int z, float y) {
  return {static_cast<float>(board.WorldCell().x) + static_cast<float>(board.GridSize().x) * 0.5f - 0.5f, y,
          static_cast<float>(z) - 0.5f};
}

void AimingTrigger::Update() {
  auto* board = _board.Get();
  if (!_animated || !board) return;
  const engine::Vector3 current = transform().position();
  const engine::Vector3 target = LinePosition(*board, _targetZ, current.y);
  transform().SetPosition(current + (target - current) / 25.0f);
}

engine::Transform* AimingTrigger::PlaneTransform() const {
  if (auto* t = _planeTransform.Get()) return t;
  return &transform();
}

engine::Plane AimingTrigger::Plane() const {
  const engine::Transform* t = PlaneTransform();
  return engine::Plane(t->forward(), t->position());
}

engine::Vector3 AimingTrigger::ForwardDirection() const { return transform().forward(); }

float AimingTrigger::LineZPosition() const { return PlaneTransform()->position().z; }

}  // namespace Quenzo
