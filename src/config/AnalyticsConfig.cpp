/*
 * Builds the analytics settings from JSON by way of the class's member table.
 */
#include "config/AnalyticsConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

std::shared_ptr<AnalyticsConfig> AnalyticsConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AnalyticsConfig>(j);
}

}  // namespace Quenzo
