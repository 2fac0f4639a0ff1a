/*
 * Finds a resource by a linear scan that skips null entries, and builds the catalogue from JSON;
 * the separate rune and gem pointers are not searched.
 */
#include "config/AllResourcesConfig.h"

#include "config/ConfigAssets.h"
#include "config/ConfigMembers.h"
#include "config/ResourceConfig.h"

namespace Quenzo {

std::shared_ptr<ResourceConfig> AllResourcesConfig::GetResourceFromID(const std::string& id) const {
  for (const auto& resource : AllResources)
    if (resource && resource->UniqueID == id) return resource;
  return nullptr;
}

std::shared_ptr<AllResourcesConfig> AllResourcesConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AllResourcesConfig>(j);
}

}  // namespace Quenzo
