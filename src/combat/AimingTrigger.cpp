#include "combat/AimingTrigger.h"

#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBounds.h"

namespace Quenzo {

void AimingTrigger::Init(Quenzo::LevelSection& section) {
  _levelSection = &section;
  _animated = false;
  const float width = static_cast<float>(section._gridSize.x);
  if (auto* line = _lineRenderer.Get())
    if (auto material = line->material()) material->SetTextureScale("_MainTex", {width, 1});
  engine::Vector3 scale = transform().localScale();
  scale.x = width;
  transform().SetLocalScale(scale);
  if (auto* zone = _attackZoneTransform.Get()) {
    const engine::Vector3 zoneScale = zone->localScale();
    zone->SetLocalScale({width / scale.x, zoneScale.y, static_cast<float>(section._attackPlayerZoneDepth)});
  }
}

void AimingTrigger::Move(int z, bool animated) {
  _animated = animated;
  _targetZ = z;
  auto* section = _levelSection.Get();
  // The attack zone in the section's own cells: the zone's rows from the line on, across
  // the board and every stack level.
  if (section)
    _aimingTriggerBounds = {
        {0, 0, z - section->WorldCell().z},
        {section->_gridSize.x, LevelSectionBounds::cSectionHeight, section->_attackPlayerZoneDepth}};
  if (animated) return;
  auto* bounds = section ? section->_levelSectionBounds.Get() : nullptr;
  if (!bounds) return;
  const engine::BoundsInt& full = bounds->_fullSectionBoundsIntWorld;
  transform().SetPosition({static_cast<float>(full.position.x) + static_cast<float>(full.size.x) * 0.5f - 0.5f, 0,
                           static_cast<float>(z) - 0.5f});
}

void AimingTrigger::Update() {
  auto* section = _levelSection.Get();
  if (!_animated || !section) return;
  const engine::Vector3 current = transform().position();
  const engine::Vector3 target(
      static_cast<float>(section->WorldCell().x) - 0.5f + static_cast<float>(section->_gridSize.x) * 0.5f, current.y,
      static_cast<float>(_targetZ));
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
