#pragma once
#include "config/ConfigRecord.h"
#include "config/ItemTier.h"
#include "config/ResourceConfig.h"

namespace Quenzo {

class EquipmentConfig;

// A resource with a tier and a level: equipment, cards, abilities and bundles.
class ItemConfig : public ResourceConfig {
 public:
  ClientServerShared::ItemTier ItemTier = ClientServerShared::ItemTier::Common;
  int ItemLevel = 1;
  bool IndividuallyUpgradable = false;
  int SoftCurrencyUpgradeCost = 100;
  // Weight in weighted random draws.
  float RarityWeight = 1;
  std::string Name = "none";
  std::string ShortDescription;
  std::string Description;
  std::string UpgradeDescription;

  // This item as equipment, when it is one.
  virtual const EquipmentConfig* AsEquipment() const { return nullptr; }

  void Read(const nlohmann::json& j) override;
  void Write(nlohmann::ordered_json& j) const override;

  static constexpr auto Members() {
    return Extend(
        ResourceConfig::Members(), Field("ItemTier", &ItemConfig::ItemTier), Field("ItemLevel", &ItemConfig::ItemLevel),
        Field("IndividuallyUpgradable", &ItemConfig::IndividuallyUpgradable),
        Field("SoftCurrencyUpgradeCost", &ItemConfig::SoftCurrencyUpgradeCost),
        Field("RarityWeight", &ItemConfig::RarityWeight), Field("Name", &ItemConfig::Name),
        Field("ShortDescription", &ItemConfig::ShortDescription), Field("Description", &ItemConfig::Description),
        Field("UpgradeDescription", &ItemConfig::UpgradeDescription));
  }
};

}  // namespace Quenzo
