/*
 * Finds brick, enemy and hittable templates by linear search over the lists, comparing the id in
 * the attached configuration. The results point into those vectors, so they become invalid when a
 * list is resized or the object goes away. Init has to run before IsStandardBrick, which searches
 * the derived list only.
 */
#include "config/AllDamageablesConfig.h"

#include <algorithm>

#include "config/BrickConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"
#include "config/EnemyConfig.h"
#include "config/HittableConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

namespace {

// Stays silent on a miss, so that GetDamagableFromID can go on to the enemies without logging a
// false error.
const DamageablePrefab* FindBrick(const std::vector<DamageablePrefab>& bricks, const std::string& id) {
  for (const auto& brick : bricks)
    if (brick.BrickConfig && brick.BrickConfig->ID == id) return &brick;
  return nullptr;
}

const DamageablePrefab* FindEnemy(const std::vector<DamageablePrefab>& enemies, const std::string& id) {
  for (const auto& enemy : enemies)
    if (enemy.EnemyConfig && enemy.EnemyConfig->ID == id) return &enemy;
  return nullptr;
}
}  // namespace

void AllDamageablesConfig::Init() {
  // Emptied first, so a second Init does not list each brick twice.
  StandardBricks.clear();
  for (const auto& brick : AllBricks)
    if (brick.BrickConfig && brick.BrickConfig->IsStandardBrick) StandardBricks.push_back(brick.BrickConfig);
}

const DamageablePrefab* AllDamageablesConfig::GetBrickPrefabFromID(const std::string& id) const {
  auto* found = FindBrick(AllBricks, id);
  if (!found) engine::Log::Error("No brick with the ID '" + id + "' can be found");
  return found;
}

const DamageablePrefab* AllDamageablesConfig::GetEnemyFromID(const std::string& id) const {
  auto* found = FindEnemy(AllEnemies, id);
  if (!found) engine::Log::Error("Enemy can not be found with ID '" + id + "'");
  return found;
}

const DamageablePrefab* AllDamageablesConfig::GetHittableFromID(const std::string& id) const {
  for (const auto& hittable : AllHittables)
    if (hittable.HittableConfig && hittable.HittableConfig->ID == id) return &hittable;
  return nullptr;
}

const DamageablePrefab* AllDamageablesConfig::GetDamagableFromID(const std::string& id) const {
  // An id shared by a brick and an enemy yields the brick.
  if (auto* brick = FindBrick(AllBricks, id)) return brick;
  if (auto* enemy = FindEnemy(AllEnemies, id)) return enemy;
  engine::Log::Error("ID not matching a damagable!");
  return nullptr;
}

bool AllDamageablesConfig::IsStandardBrick(const std::string& brickID) const {
  // Before Init the list is empty and the answer is false for every id.
  return std::any_of(StandardBricks.begin(), StandardBricks.end(),
                     [&](const auto& config) { return config && config->ID == brickID; });
}

std::shared_ptr<AllDamageablesConfig> AllDamageablesConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AllDamageablesConfig>(j);
}

}  // namespace Quenzo
