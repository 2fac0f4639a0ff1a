#include "config/HittableConfig.h"

namespace Quenzo {

std::shared_ptr<HittableConfig> HittableConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<HittableConfig>();
  ConfigJson::Get(j, "ID", config->ID);
  ConfigJson::Get(j, "SFXString", config->SFXString);
  return config;
}

}  // namespace Quenzo
