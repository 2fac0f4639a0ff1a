/*
 * Builds the multiplication gate tuning from a JSON record through the shared
 * ConfigJson::ReadRecord.
 */
#include "config/MultiplicationGateConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

std::shared_ptr<MultiplicationGateConfig> MultiplicationGateConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<MultiplicationGateConfig>(j);
}

}  // namespace Quenzo
