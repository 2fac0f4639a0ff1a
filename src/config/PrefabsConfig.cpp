/*
 * Builds a shared PrefabsConfig from JSON by leaving the whole job to the generic
 * ConfigJson::ReadRecord.
 */
#include "config/PrefabsConfig.h"

#include "config/ConfigAssets.h"
#include "config/ConfigJsonTree.h"
#include "config/ConfigMembers.h"
#include "config/GraphicsConfig.h"
#include "config/ResourceConfig.h"

namespace Quenzo {

std::shared_ptr<PrefabsConfig> PrefabsConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<PrefabsConfig>(j);
}

}  // namespace Quenzo
