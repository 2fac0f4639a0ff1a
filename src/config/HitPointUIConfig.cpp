/*
 * Looks up the hit-number material for a damage kind and loads the table it searches.
 */
#include "config/HitPointUIConfig.h"

#include "config/ConfigMembers.h"
#include "engine/core/Log.h"

namespace Quenzo {

const std::string& HitPointUIConfig::GetHitPointMaterial(DamageType damageType) const {
  // Unlike operator[], find adds no entry for a missing kind and can be used in a const method.
  auto it = _hitPointsMaterials.find(damageType);
  if (it != _hitPointsMaterials.end()) return it->second;
  engine::Log::Error("No hitpoint Material set up for state type" + EnumName(damageType));
  return defaultMaterial;
}

std::shared_ptr<HitPointUIConfig> HitPointUIConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<HitPointUIConfig>(j);
}

}  // namespace Quenzo
