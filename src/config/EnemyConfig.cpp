/*
 * Computes an enemy's level, attack and starting health from the tuning fields, and passes JSON
 * reading and writing to the shared member templates.
 */
#include "config/EnemyConfig.h"

#include <cmath>

#include "config/ConfigMembers.h"

namespace Quenzo {

int EnemyConfig::GetLevelFromHealth(int health) const {
  // Zero growth per level would divide by zero, so it yields 0 here, which the next line lifts to
  // level 1.
  const int q = HealthIncreasePerLevel == 0 ? 0 : (health - BaseHealth) / HealthIncreasePerLevel;
  return q > 1 ? q : 1;
}

float EnemyConfig::GetAttackMultuplierForLevel(int level) const {
  return 1.0f + AttackPercentIncreasePerLevel * static_cast<float>(level - 1);
}

float EnemyConfig::GetAttackValueForLevel(int level) const {
  return GetAttackMultuplierForLevel(level) * static_cast<float>(BaseAttack);
}

int EnemyConfig::StartingHealthForLevel(int level) const {
  // 32-bit arithmetic wraps as the stored levels were computed.
  const auto health =
      static_cast<int32_t>(static_cast<uint32_t>(BaseHealth) +
                           static_cast<uint32_t>(HealthIncreasePerLevel) * static_cast<uint32_t>(level - 1));
  // The trip through float rounds large values to what a float can hold: 16777217 comes back as
  // 16777216.
  return static_cast<int>(std::nearbyint(static_cast<float>(health)));
}

void EnemyConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void EnemyConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

std::shared_ptr<EnemyConfig> EnemyConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<EnemyConfig>();
  config->Read(j);
  return config;
}

}  // namespace Quenzo
