#pragma once
#include <memory>
#include <string>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "config/CurrencyType.h"
#include "engine/core/Templates.h"

namespace Quenzo {

class GameConfig;

// Root of everything the player can pick up, own, spend, equip or be offered. Every kind
// (items, equipment, cards, abilities, bundles, skills) is one asset file whose "$type"
// names its class; all kinds load through this class, so a resource name is one object.
class ResourceConfig : public ConfigAsset {
 public:
  using AssetFamily = ResourceConfig;

  enum class ResourceType {
    Currency = 0,
    Health = 1,
    EquipmentChestKey = 2,
    Equipment = 3,
    EquipmentScroll = 4,
    Skill = 5,
    Ability = 6
  };

  std::string UniqueID;
  std::string ResourceTitle;
  std::string ResourceDescription;
  ResourceType ResourceConfigType = ResourceType::Currency;
  engine::TemplateRef WorldResourcePrefab;
  engine::TemplateRef _worldResourcePrefabNewMeta;
  std::string Sprite;
  bool WorldResourceUIGlowBorder = false;
  // Worth of one unit: currency awarded by a pickup, and sale value in trades.
  int ItemValue = 1;
  Quenzo::CurrencyType CurrencyType = Quenzo::CurrencyType::None;
  bool IsInventoryItem = false;

  // The new-meta pickup when new-meta mode is on and one is set, else the standard one.
  const engine::TemplateRef& WorldResourcePrefabGetter(const GameConfig* gameConfig) const;
  const engine::TemplateRef& WorldResourcePrefabGetter() const;

  // Builds the kind named by "$type" ("ResourceConfig" when absent) and reads it.
  static std::shared_ptr<ResourceConfig> FromJson(const nlohmann::json& j);
  // Reads this class's fields and those of its bases.
  virtual void Read(const nlohmann::json& j);
  virtual void Write(nlohmann::ordered_json& j) const;

  static constexpr auto Members() {
    return MemberTable(
        Field("UniqueID", &ResourceConfig::UniqueID), Field("ResourceTitle", &ResourceConfig::ResourceTitle),
        Field("ResourceDescription", &ResourceConfig::ResourceDescription),
        Field("ResourceConfigType", &ResourceConfig::ResourceConfigType),
        Field("WorldResourcePrefab", &ResourceConfig::WorldResourcePrefab),
        Field("WorldResourcePrefabNewMeta", &ResourceConfig::_worldResourcePrefabNewMeta),
        Field("Sprite", &ResourceConfig::Sprite),
        Field("WorldResourceUIGlowBorder", &ResourceConfig::WorldResourceUIGlowBorder),
        Field("ItemValue", &ResourceConfig::ItemValue), Field("CurrencyType", &ResourceConfig::CurrencyType),
        Field("IsInventoryItem", &ResourceConfig::IsInventoryItem));
  }
};

QUENZO_ENUM_NAMES(ResourceConfig::ResourceType, {{ResourceConfig::ResourceType::Currency, "Currency"},
                                                 {ResourceConfig::ResourceType::Health, "Health"},
                                                 {ResourceConfig::ResourceType::EquipmentChestKey, "EquipmentChestKey"},
                                                 {ResourceConfig::ResourceType::Equipment, "Equipment"},
                                                 {ResourceConfig::ResourceType::EquipmentScroll, "EquipmentScroll"},
                                                 {ResourceConfig::ResourceType::Skill, "Skill"},
                                                 {ResourceConfig::ResourceType::Ability, "Ability"}})

}  // namespace Quenzo
