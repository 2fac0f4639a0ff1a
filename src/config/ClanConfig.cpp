/*
 * Builds the clan settings record from JSON through the shared record reader.
 */
#include "config/ClanConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

std::shared_ptr<ClanConfig> ClanConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<ClanConfig>(j);
}

}  // namespace Quenzo
