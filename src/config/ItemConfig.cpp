#include "config/ItemConfig.h"

namespace Quenzo {

void ItemConfig::Read(const nlohmann::json& j) {
  ResourceConfig::Read(j);
  using namespace ConfigJson;
  Get(j, "ItemTier", ItemTier);
  Get(j, "ItemLevel", ItemLevel);
  Get(j, "IndividuallyUpgradable", IndividuallyUpgradable);
  Get(j, "SoftCurrencyUpgradeCost", SoftCurrencyUpgradeCost);
  Get(j, "RarityWeight", RarityWeight);
  Get(j, "Name", Name);
  Get(j, "ShortDescription", ShortDescription);
  Get(j, "Description", Description);
  Get(j, "UpgradeDescription", UpgradeDescription);
}

}  // namespace Quenzo
