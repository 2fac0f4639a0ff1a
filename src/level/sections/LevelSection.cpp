#include "level/sections/LevelSection.h"

#include <algorithm>

#include "combat/Hittable.h"
#include "config/BrickConfig.h"
#include "enemies/Enemy.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraShake.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"

namespace Quenzo {

engine::Vector3Int LevelSection::WorldCell() const {
  const engine::Vector3 p = transform().position();
  return {engine::Mathf::RoundToInt(p.x), 0, engine::Mathf::RoundToInt(p.z)};
}

void LevelSection::AddDamageableOutsideLevelSection(Hittable& hittable) {
  if (auto* brick = dynamic_cast<Brick*>(&hittable)) {
    if (auto* bricks = _levelSectionBricks.Get()) bricks->_bricksOutsideSection.emplace_back(brick);
  } else if (auto* enemy = dynamic_cast<Enemy*>(&hittable)) {
    if (auto* enemies = _levelSectionEnemies.Get()) enemies->_enemiesOutsideSection.emplace_back(enemy);
  }
}

// The board's stacking and walkable grid react to a death; a plain section has neither.
void LevelSection::OnDamageableKilled(Hittable& hittable) { (void)hittable; }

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
      Enemy* enemy = ref.Get();
      if (!enemy || !enemy->Alive()) continue;
      if (!choice || enemy->Position().z < choice->Position().z) choice = enemy;
    }
  }
  return choice;
}

}  // namespace Quenzo
