/*
 * Looks up abilities by ID with a linear search that skips null entries, and builds the catalogue
 * from JSON through its member table.
 */
#include "config/AllAbilitiesConfig.h"

#include "config/AbilityConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"

namespace Quenzo {

std::shared_ptr<AbilityConfig> AllAbilitiesConfig::GetAbilityConfigFromID(const std::string& id) const {
  for (const auto& ability : AllAbilityConfigs)
    if (ability && ability->UniqueID == id) return ability;
  return nullptr;
}

std::shared_ptr<AllAbilitiesConfig> AllAbilitiesConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AllAbilitiesConfig>(j);
}

}  // namespace Quenzo
