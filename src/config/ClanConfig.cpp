#include "config/ClanConfig.h"

#include <nlohmann/json.hpp>

namespace Quenzo {

std::shared_ptr<ClanConfig> ClanConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<ClanConfig>();
  if (!j.is_object()) return config;
  if (j.contains("MaximumClanRequiredLevel") && j["MaximumClanRequiredLevel"].is_number_integer())
    config->MaximumClanRequiredLevel = j["MaximumClanRequiredLevel"].get<int>();
  if (j.contains("DefaultClanLevel") && j["DefaultClanLevel"].is_number_integer())
    config->DefaultClanLevel = j["DefaultClanLevel"].get<int>();
  return config;
}

}  // namespace Quenzo
