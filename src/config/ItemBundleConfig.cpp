#include "config/ItemBundleConfig.h"

#include "config/ConfigAssets.h"

namespace Quenzo {

bool ItemBundleConfig::MustBeLevel1(const Quenzo::ItemConfig* itemConfig) {
  return itemConfig && itemConfig->ItemLevel == 1;
}

void ItemBundleConfig::Read(const nlohmann::json& j) {
  Quenzo::ItemConfig::Read(j);
  using namespace ConfigJson;
  GetRef(j, "ItemConfig", ItemConfig);
  Get(j, "Quantity", Quantity);
  Get(j, "AppearWeight", AppearWeight);
}

}  // namespace Quenzo
