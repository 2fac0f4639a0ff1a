#include "config/AllResourcesConfig.h"

#include "config/ConfigAssets.h"
#include "config/ResourceConfig.h"

namespace Quenzo {

std::shared_ptr<ResourceConfig> AllResourcesConfig::GetResourceFromID(const std::string& id) const {
  for (const auto& resource : AllResources)
    if (resource && resource->UniqueID == id) return resource;
  return nullptr;
}

std::shared_ptr<AllResourcesConfig> AllResourcesConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<AllResourcesConfig>();
  ConfigJson::GetRefs(j, "AllResources", config->AllResources);
  ConfigJson::GetRef(j, "RuneResourceConfig", config->RuneResourceConfig);
  ConfigJson::GetRef(j, "GemResourceConfig", config->GemResourceConfig);
  return config;
}

}  // namespace Quenzo
