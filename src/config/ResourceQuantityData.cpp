/*
 * Stores a resource and its quantity as JSON, with the resource reduced to its UniqueID, and finds
 * the resource again by that ID when reading. Both JSON flavours share one reader, which searches
 * either the catalogue from ConfigFinder or one given by the caller.
 */
#include "config/ResourceQuantityData.h"

#include "config/AllResourcesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ConfigJson.h"
#include "config/ConfigJsonTree.h"
#include "config/ResourceConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

nlohmann::json ResourceConfigConverter::Write(const std::shared_ptr<Quenzo::ResourceConfig>& resource) {
  // A missing resource, or one without an ID, becomes JSON null, which Read turns back into a null
  // pointer without an error line.
  if (!resource || resource->UniqueID.empty()) return nullptr;
  return resource->UniqueID;
}

std::shared_ptr<ResourceConfig> ResourceConfigConverter::Read(const nlohmann::json& value) {
  return Read(value, ConfigFinder::Resources());
}

std::shared_ptr<ResourceConfig> ResourceConfigConverter::Read(const nlohmann::json& value,
                                                              const AllResourcesConfig* catalogue) {
  if (!value.is_string()) return nullptr;
  return FindID(value.get<std::string>(), catalogue);
}

std::shared_ptr<ResourceConfig> ResourceConfigConverter::ReadID(const std::string& id) {
  return FindID(id, ConfigFinder::Resources());
}

// A null catalogue is handled like an unknown ID: an error line and a null result.
std::shared_ptr<ResourceConfig> ResourceConfigConverter::FindID(const std::string& id,
                                                                const AllResourcesConfig* catalogue) {
  auto found = catalogue ? catalogue->GetResourceFromID(id) : nullptr;
  if (!found) engine::Log::Error(" > Loading from JSON resourceConfif with ID '" + id + "', but it could not be found");
  return found;
}

namespace {
template <class J>
ResourceQuantityData ReadData(const J& j, const AllResourcesConfig* catalogue, bool useRoot) {
  ResourceQuantityData data;
  // Anything but an object yields a default record.
  if (!j.is_object()) return data;
  if (auto it = j.find("ResourceConfig"); it != j.end()) {
    // For ordered_json this converts the element into a temporary json, which the const reference
    // keeps alive to the end of the block.
    const nlohmann::json& value = *it;
    data.ResourceConfig =
        useRoot ? ResourceConfigConverter::Read(value) : ResourceConfigConverter::Read(value, catalogue);
  }
  // A quantity such as 2.5 or "3" is not an integer, so the default stays.
  if (auto it = j.find("Quantity"); it != j.end() && it->is_number_integer()) data.Quantity = it->template get<int>();
  return data;
}
}  // namespace

void to_json(nlohmann::json& j, const ResourceQuantityData& data) {
  j = nlohmann::json{{"ResourceConfig", ResourceConfigConverter::Write(data.ResourceConfig)},
                     {"Quantity", data.Quantity}};
}

// The null catalogue is ignored here, because true selects the lookup through ConfigFinder.
void from_json(const nlohmann::json& j, ResourceQuantityData& data) { data = ReadData(j, nullptr, true); }

void to_json(nlohmann::ordered_json& j, const ResourceQuantityData& data) {
  j = nlohmann::ordered_json::object();
  j["ResourceConfig"] = ResourceConfigConverter::Write(data.ResourceConfig);
  j["Quantity"] = data.Quantity;
}

void from_json(const nlohmann::ordered_json& j, ResourceQuantityData& data) { data = ReadData(j, nullptr, true); }

// Searches only the given catalogue; passing null does not fall back to ConfigFinder.
ResourceQuantityData ReadResourceQuantityData(const nlohmann::json& j, const AllResourcesConfig* catalogue) {
  return ReadData(j, catalogue, false);
}

}  // namespace Quenzo
