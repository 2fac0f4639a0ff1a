/*
 * Builds an environment props config from JSON by handing it whole to the shared ReadRecord
 * template.
 */
#include "config/EnviromentPropsConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

std::shared_ptr<EnviromentPropsConfig> EnviromentPropsConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<EnviromentPropsConfig>(j);
}

}  // namespace Quenzo
