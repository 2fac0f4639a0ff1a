#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Quenzo {

class ResourceConfig;
class AllResourcesConfig;

// A resource with a quantity: the unit of rewards, offers and prize-wheel entries.
// In JSON the resource is written as its UniqueID (null for none):
// {"ResourceConfig": "coin-small", "Quantity": 1}.
struct ResourceQuantityData {
  std::shared_ptr<Quenzo::ResourceConfig> ResourceConfig;
  int Quantity = 1;
};

// The converter of the "ResourceConfig" value: writes the id, reads it back through the
// resource catalogue of the root configuration (or the one passed).
struct ResourceConfigConverter {
  static nlohmann::json Write(const std::shared_ptr<ResourceConfig>& resource);
  static std::shared_ptr<ResourceConfig> Read(const nlohmann::json& value);
  static std::shared_ptr<ResourceConfig> Read(const nlohmann::json& value, const AllResourcesConfig* catalogue);
  // The resource of this id in the root catalogue, as Read finds it.
  static std::shared_ptr<ResourceConfig> ReadID(const std::string& id);

 private:
  static std::shared_ptr<ResourceConfig> FindID(const std::string& id, const AllResourcesConfig* catalogue);
};

void to_json(nlohmann::json& j, const ResourceQuantityData& data);
void from_json(const nlohmann::json& j, ResourceQuantityData& data);
void to_json(nlohmann::ordered_json& j, const ResourceQuantityData& data);
void from_json(const nlohmann::ordered_json& j, ResourceQuantityData& data);
// Reads with an explicit catalogue (tools and tests without a root configuration).
ResourceQuantityData ReadResourceQuantityData(const nlohmann::json& j, const AllResourcesConfig* catalogue);

}  // namespace Quenzo
