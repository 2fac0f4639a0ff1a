/*
 * Reads and writes bundles through the combined item and bundle table, and checks an item's level.
 */
#include "config/ItemBundleConfig.h"

#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"

namespace Quenzo {

bool ItemBundleConfig::MustBeLevel1(const Quenzo::ItemConfig* itemConfig) {
  // The null test comes first, so a missing item gives false and is not dereferenced.
  return itemConfig && itemConfig->ItemLevel == 1;
}

void ItemBundleConfig::Read(const nlohmann::json& j) { ConfigJson::ReadMembers(j, *this); }

void ItemBundleConfig::Write(nlohmann::ordered_json& j) const { ConfigJson::WriteMembers(*this, j); }

}  // namespace Quenzo
