/*
 * Resolves an item id by a linear scan of the catalogues on each call and hands back the shared
 * record itself, not a copy.
 */
#include "config/AllItemsConfig.h"

#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllEquipmentConfig.h"
#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"
#include "config/EquipmentConfig.h"

namespace Quenzo {

std::shared_ptr<ItemConfig> AllItemsConfig::GetItemConfigFromID(const std::string& id) const {
  // Null catalogues and null entries are skipped. An id held by both catalogues resolves to the
  // ability.
  if (AllAbilityConfig)
    for (const auto& ability : AllAbilityConfig->AllAbilityConfigs)
      if (ability && ability->UniqueID == id) return ability;
  if (AllEquipmentConfig)
    for (const auto& equipment : AllEquipmentConfig->AllEquipmentConfigs)
      if (equipment && equipment->UniqueID == id) return equipment;
  return nullptr;
}

std::shared_ptr<AllItemsConfig> AllItemsConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AllItemsConfig>(j);
}

}  // namespace Quenzo
