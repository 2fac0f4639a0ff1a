#include "config/AnalyticsConfig.h"

namespace Quenzo {

std::shared_ptr<AnalyticsConfig> AnalyticsConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<AnalyticsConfig>();
  ConfigJson::Get(j, "GameID", config->GameID);
  return config;
}

}  // namespace Quenzo
