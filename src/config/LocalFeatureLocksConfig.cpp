/*
 * Builds the local feature switches from a JSON record through the shared ConfigJson::ReadRecord.
 */
#include "config/LocalFeatureLocksConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

std::shared_ptr<LocalFeatureLocksConfig> LocalFeatureLocksConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<LocalFeatureLocksConfig>(j);
}

}  // namespace Quenzo
