/*
 * Builds the combo strike tuning record from JSON through the shared record reader.
 */
#include "config/ComboAttackConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

std::shared_ptr<ComboAttackConfig> ComboAttackConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<ComboAttackConfig>(j);
}

}  // namespace Quenzo
