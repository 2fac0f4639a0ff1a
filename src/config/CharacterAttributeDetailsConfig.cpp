/*
 * Builds the attribute details record from JSON by handing it to the shared record reader.
 */
#include "config/CharacterAttributeDetailsConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

std::shared_ptr<CharacterAttributeDetailsConfig> CharacterAttributeDetailsConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<CharacterAttributeDetailsConfig>(j);
}

}  // namespace Quenzo
