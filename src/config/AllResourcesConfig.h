#pragma once
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

class ResourceConfig;

// Every resource record by id: the catalogue behind the JSON form of ResourceQuantityData.
class AllResourcesConfig : public ConfigAsset {
 public:
  std::vector<std::shared_ptr<ResourceConfig>> AllResources;
  std::shared_ptr<ResourceConfig> RuneResourceConfig;
  std::shared_ptr<ResourceConfig> GemResourceConfig;

  // First record with that id, or null; logs nothing.
  std::shared_ptr<ResourceConfig> GetResourceFromID(const std::string& id) const;

  static std::shared_ptr<AllResourcesConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(Field("AllResources", &AllResourcesConfig::AllResources),
                       Field("RuneResourceConfig", &AllResourcesConfig::RuneResourceConfig),
                       Field("GemResourceConfig", &AllResourcesConfig::GemResourceConfig));
  }
};

}  // namespace Quenzo
