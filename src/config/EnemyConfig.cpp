#include "config/EnemyConfig.h"

#include <cmath>

namespace Quenzo {

int EnemyConfig::GetLevelFromHealth(int health) const {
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
  return static_cast<int>(std::nearbyint(static_cast<float>(health)));
}

void EnemyConfig::Read(const nlohmann::json& j) {
  using namespace ConfigJson;
  Get(j, "ID", ID);
  Get(j, "Name", Name);
  Get(j, "HealthBarType", HealthBarType);
  Get(j, "RoundPositionOnSave", RoundPositionOnSave);
  Get(j, "FriendMaterial", FriendMaterial);
  Get(j, "IconSprite", IconSprite);
  Get(j, "SFXString", SFXString);
  Get(j, "IsMiniBoss", IsMiniBoss);
  Get(j, "IsBoss", IsBoss);
  Get(j, "HasIntoSequence", HasIntoSequence);
  Get(j, "BossRadius", BossRadius);
  Get(j, "HealthMultiplier", HealthMultiplier);
  Get(j, "BaseHealth", BaseHealth);
  Get(j, "HealthIncreasePerLevel", HealthIncreasePerLevel);
  Get(j, "BaseAttack", BaseAttack);
  Get(j, "AttackPercentIncreasePerLevel", AttackPercentIncreasePerLevel);
  Get(j, "DamageType", DamageType);
  Get(j, "InflictsState", InflictsState);
  Get(j, "CanBeSquashedFromBrick", CanBeSquashedFromBrick);
  Get(j, "DamageableStateParams", DamageableStateParams);
  Get(j, "ProjectileAttackParamaters", ProjectileAttackParamaters);
  Get(j, "FriendProjectileAttackParamaters", FriendProjectileAttackParamaters);
  Get(j, "SummonHealthMultiplier", SummonHealthMultiplier);
  Get(j, "RunSpeed", RunSpeed);
  Get(j, "WalkSpeed", WalkSpeed);
  Get(j, "TurningSpeed", TurningSpeed);
  Get(j, "RunSpeedFriend", RunSpeedFriend);
  Get(j, "WalkSpeedFriend", WalkSpeedFriend);
  Get(j, "IdleClipSpeed", IdleClipSpeed);
  Get(j, "WalkingClipSpeed", WalkingClipSpeed);
  Get(j, "RunningClipSpeed", RunningClipSpeed);
  Get(j, "TakeDamageClipSpeed", TakeDamageClipSpeed);
  GetTemplate(j, "DefaultFSMPrefab", DefaultFSMPrefab);
  GetTemplate(j, "FriendFSMPrefab", FriendFSMPrefab);
}

std::shared_ptr<EnemyConfig> EnemyConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<EnemyConfig>();
  config->Read(j);
  return config;
}

}  // namespace Quenzo
