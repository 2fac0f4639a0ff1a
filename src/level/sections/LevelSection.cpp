#include "level/sections/LevelSection.h"

#include <algorithm>

#include "combat/AimingTrigger.h"
#include "combat/Hittable.h"
#include "config/BrickConfig.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraShake.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSectionBounds.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionPathfinding.h"

namespace Quenzo {

engine::Vector3Int LevelSection::WorldCell() const {
  const engine::Vector3 p = transform().position();
  return {engine::Mathf::RoundToInt(p.x), 0, engine::Mathf::RoundToInt(p.z)};
}

bool LevelSection::ContainsWorldCell(engine::Vector3Int worldCell) const {
  auto* bounds = _levelSectionBounds.Get();
  return !bounds || bounds->_fullSectionBoundsIntWorld.Contains(worldCell);
}

bool LevelSection::ContainsLocalPoint(engine::Vector3 localPoint) const {
  auto* bounds = _levelSectionBounds.Get();
  return !bounds || bounds->_playableAreaBoundsLocal.Contains(localPoint);
}

engine::Vector3Int LevelSection::ClampToPlayableArea(engine::Vector3Int cell) const {
  auto* bounds = _levelSectionBounds.Get();
  if (!bounds) return cell;
  const engine::BoundsInt& area = bounds->_playableAreaBoundsIntLocal;
  return {engine::Mathf::Clamp(cell.x, area.Min().x, area.Max().x - 1),
          engine::Mathf::Clamp(cell.y, area.Min().y, area.Max().y - 1),
          engine::Mathf::Clamp(cell.z, area.Min().z, area.Max().z - 1)};
}

AimingTrigger* LevelSection::AimingLine() const { return _aimingTrigger.Get(); }

engine::Transform* LevelSection::DroppedParent() const {
  auto* bricks = _levelSectionBricks.Get();
  return bricks ? &bricks->transform() : nullptr;
}

int LevelSection::HeightAt(int x, int z) const {
  auto* bricks = _levelSectionBricks.Get();
  return bricks ? bricks->GetHeightAtXZPositionLocal(x, z) : 0;
}

bool LevelSection::IsEnvironmentColumn(int x, int z) const {
  auto* bricks = _levelSectionBricks.Get();
  return bricks && bricks->IsEnvironmentBrickAtXZPositionLocal(x, z);
}

bool LevelSection::IsSpecialBrickAt(engine::Vector3Int cell) const {
  auto* bricks = _levelSectionBricks.Get();
  Brick* brick = bricks ? bricks->GetBrickAtGridPositionLocal(cell) : nullptr;
  return brick && brick->_brickConfig && brick->_brickConfig->IsSpecial;
}

void LevelSection::OnDamageableKilled(Hittable& hittable) { (void)hittable; }

void LevelSection::UpdatePathfindingFor(Hittable& hittable) {
  if (auto* pathfinding = _levelSectionPathfinding.Get()) pathfinding->UpdatePathfindingForDamageable(hittable);
}

void LevelSection::ScanPathfindingWithin(const engine::Bounds& bounds) {
  if (auto* pathfinding = _levelSectionPathfinding.Get()) pathfinding->ScanGraphWithinBounds(bounds);
}

void LevelSection::RefreshEnemyPathfinding() {
  if (auto* enemies = _levelSectionEnemies.Get()) enemies->RefreshEnemyPathfinding();
}

bool LevelSection::CompleteCheck() const {
  auto needed = [](const Hittable* h) { return h && h->Alive() && h->IsNeededForComplete(); };
  if (auto* bricks = _levelSectionBricks.Get()) {
    for (auto& b : bricks->_bricksInsideSection)
      if (needed(b.Get())) return false;
    for (auto& b : bricks->_bricksOutsideSection)
      if (needed(b.Get())) return false;
  }
  if (auto* enemies = _levelSectionEnemies.Get()) {
    for (auto& e : enemies->_enemiesInsideSection)
      if (needed(e.Get())) return false;
    for (auto& e : enemies->_enemiesOutsideSection)
      if (needed(e.Get())) return false;
  }
  return true;
}

std::vector<Hittable*> LevelSection::GetAliveDamageablesInRadius(engine::Vector3 position, float radius) const {
  std::vector<Hittable*> out;
  auto consider = [&](Hittable* h) {
    if (h && h->Alive() && engine::Distance(h->Position(), position) <= radius) out.push_back(h);
  };
  if (auto* bricks = _levelSectionBricks.Get())
    for (auto& b : bricks->_bricksInsideSection) consider(b.Get());
  if (auto* enemies = _levelSectionEnemies.Get())
    for (auto& e : enemies->_enemiesInsideSection) consider(e.Get());
  return out;
}

void LevelSection::StartAreaDamageRoutine(engine::Vector3 worldPosition, float radius, float damageAmount,
                                          DamageType damageType, bool instantKill, bool fallOffDamage) {
  auto found = GetAliveDamageablesInRadius(worldPosition, radius);
  std::stable_sort(found.begin(), found.end(), [&](Hittable* a, Hittable* b) {
    return engine::Distance(a->Position(), worldPosition) < engine::Distance(b->Position(), worldPosition);
  });
  std::vector<engine::Ref<Hittable>> targets(found.begin(), found.end());
  StartRoutine(AreaDamageRoutine(std::move(targets), worldPosition, radius, damageAmount, damageType, instantKill,
                                 fallOffDamage));
}

engine::Routine LevelSection::AreaDamageRoutine(std::vector<engine::Ref<Hittable>> targets,
                                                engine::Vector3 worldPosition, float radius, float damageAmount,
                                                DamageType damageType, bool instantKill, bool fallOffDamage) {
  engine::CameraShake::ShakeAllCameras();
  for (auto& ref : targets) {
    Hittable* target = ref.Get();
    if (!target || !target->Alive()) continue;
    const float distance = engine::Distance(target->Position(), worldPosition);
    if (distance > radius) continue;
    float amount = damageAmount;
    if (fallOffDamage) amount *= distance < radius * 0.1f ? 0.9f : 1.0f - distance / radius;
    target->AddDamage(amount, damageType, std::nullopt, false);
    if (!instantKill) co_await engine::WaitForSeconds(0.025f);
  }
}

Hittable* LevelSection::GetClosestDamageable(engine::Vector3 position, bool prioritizeUntargetedDamageables,
                                             bool ignoreSpecial) const {
  Hittable* choice = nullptr;
  float best = 0;
  if (auto* bricks = _levelSectionBricks.Get()) {
    for (auto& ref : bricks->_bricksInsideSection) {
      Brick* brick = ref.Get();
      if (!brick || !brick->Alive()) continue;
      if (ignoreSpecial && brick->_brickConfig && brick->_brickConfig->IsSpecial) continue;
      if (choice && prioritizeUntargetedDamageables && brick->IsTargetedForAttack()) continue;
      const float d = engine::Distance(brick->Position(), position);
      if (!choice || d < best) {
        choice = brick;
        best = d;
      }
    }
  }
  if (auto* enemies = _levelSectionEnemies.Get()) {
    for (auto& ref : enemies->_enemiesInsideSection) {
      Hittable* enemy = ref.Get();
      if (!enemy || !enemy->Alive()) continue;
      if (!choice || enemy->Position().z < choice->Position().z) choice = enemy;
    }
  }
  return choice;
}

}  // namespace Quenzo
