/*
 * Builds a HittableConfig from JSON through the fields listed in Members().
 */
#include "config/HittableConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

std::shared_ptr<HittableConfig> HittableConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<HittableConfig>(j);
}

}  // namespace Quenzo
