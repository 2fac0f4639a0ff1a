#include "config/HitPointUIConfig.h"

#include "engine/core/Log.h"

namespace Quenzo {

const std::string& HitPointUIConfig::GetHitPointMaterial(DamageType damageType) const {
  auto it = _hitPointsMaterials.find(damageType);
  if (it != _hitPointsMaterials.end()) return it->second;
  engine::Log::Error("No hitpoint Material set up for state type" + nlohmann::json(damageType).get<std::string>());
  return defaultMaterial;
}

std::shared_ptr<HitPointUIConfig> HitPointUIConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<HitPointUIConfig>();
  ConfigJson::Get(j, "defaultMaterial", config->defaultMaterial);
  if (ConfigJson::Has(j, "_hitPointsMaterials")) {
    const auto& map = j.at("_hitPointsMaterials");
    if (!map.is_object())
      throw ConfigJson::FieldError("field '_hitPointsMaterials': expected an object by damage kind");
    for (const auto& [kind, material] : map.items()) {
      try {
        config->_hitPointsMaterials[nlohmann::json(kind).get<DamageType>()] = material.get<std::string>();
      } catch (const nlohmann::json::exception& e) {
        throw ConfigJson::FieldError("field '_hitPointsMaterials': " + kind + ": " + e.what());
      }
    }
  }
  return config;
}

}  // namespace Quenzo
