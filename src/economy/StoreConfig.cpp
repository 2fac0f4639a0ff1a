/*
 * Loads the store configuration and answers lookups in it. `Init` builds the id index from the
 * full item list, and both id lookups read that index alone, so they find nothing until it has
 * run. The logged lookup wraps the silent one, and the weekday lists are reached by position.
 */
#include "economy/StoreConfig.h"

#include <stdexcept>

#include "config/ResourceConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Quenzo {

using engine::Log;

std::shared_ptr<StoreConfig> StoreConfig::Load(const std::string& name) {
  auto config = engine::Resources::Load<StoreConfig>(name);
  if (!config) Log::Error("[STORE CONFIG] No store configuration '" + name + "'; the store has nothing to sell");
  return config;
}

void StoreConfig::Init() {
  // Cleared first, so a second call rebuilds the index instead of reporting each item as a
  // duplicate of itself.
  _storeItemConfigs.clear();
  for (const auto& item : AllStoreItemConfigs) {
    if (!item) continue;
    if (!_storeItemConfigs.emplace(item->StoreItemUniqueID, item).second)
      Log::Error("[STORE CONFIG] Two store items share the id '" + item->StoreItemUniqueID + "'; the first is kept");
  }
}

std::shared_ptr<StoreItemConfig> StoreConfig::FindStoreItemConfig(const std::string& id) const {
  auto it = _storeItemConfigs.find(id);
  return it == _storeItemConfigs.end() ? nullptr : it->second;
}

std::shared_ptr<StoreItemConfig> StoreConfig::GetStoreItemConfigFromID(const std::string& id) const {
  auto found = FindStoreItemConfig(id);
  if (!found)
    Log::Error("[STORE CONFIG] Store item ID not found, check store item config exists in Store Config: " + id);
  return found;
}

const std::vector<std::shared_ptr<StoreItemConfig>>& StoreConfig::DailyItemsForWeekday(int weekday) const {
  // The result is a reference, so the empty list has to outlive the call.
  static const std::vector<std::shared_ptr<StoreItemConfig>> none;
  if (weekday < 0 || weekday >= static_cast<int>(DailyStoreItemsPerDay.size())) return none;
  return DailyStoreItemsPerDay[weekday];
}

}  // namespace Quenzo
