#pragma once
#include <memory>
#include <string>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

class AllEquipmentConfig;
class AllAbilitiesConfig;
class ItemConfig;

// Finds an item by id across the ability and equipment catalogues.
class AllItemsConfig : public ConfigAsset {
 public:
  std::shared_ptr<Quenzo::AllEquipmentConfig> AllEquipmentConfig;
  std::shared_ptr<AllAbilitiesConfig> AllAbilityConfig;

  // Abilities first, then equipment by UniqueID; null when neither holds the id.
  std::shared_ptr<ItemConfig> GetItemConfigFromID(const std::string& id) const;

  static std::shared_ptr<AllItemsConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(Field("AllEquipmentConfig", &AllItemsConfig::AllEquipmentConfig),
                       Field("AllAbilityConfig", &AllItemsConfig::AllAbilityConfig));
  }
};

}  // namespace Quenzo
