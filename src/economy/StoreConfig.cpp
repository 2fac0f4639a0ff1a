#include "economy/StoreConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "config/ResourceConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace Quenzo {

using engine::Log;
using nlohmann::json;

namespace {

[[noreturn]] void Bad(const std::string& field, const std::string& why) {
  throw std::runtime_error("field '" + field + "': " + why);
}

template <class T>
void Get(const json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  try {
    out = it->get<T>();
  } catch (const json::exception&) {
    Bad(key, "holds " + std::string(it->type_name()));
  }
}

template <class E>
void GetEnum(const json& j, const char* key, E& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  if (it->is_string()) {
    if (auto parsed = ParseEnum<E>(it->get<std::string>())) {
      out = *parsed;
      return;
    }
    Bad(key, "no such value '" + it->get<std::string>() + "'");
  }
  if (it->is_number_integer()) {
    const int value = it->get<int>();
    if (FindEnumName(static_cast<E>(value))) {
      out = static_cast<E>(value);
      return;
    }
  }
  Bad(key, "not a value of its kind");
}

// A pack entry is an item of its own or the id of a catalogue item (joined by `Init`).
using Pending = std::vector<std::pair<std::shared_ptr<StoreItemConfig>, std::string>>;

std::shared_ptr<StoreItemConfig> ReadItem(const json& j, Pending& pending);

std::vector<std::shared_ptr<StoreItemConfig>> ReadItems(const json& list, const char* field, Pending& pending) {
  std::vector<std::shared_ptr<StoreItemConfig>> items;
  if (list.is_null()) return items;
  if (!list.is_array()) Bad(field, "not a list");
  for (const auto& entry : list) {
    if (entry.is_string()) {
      auto placeholder = std::make_shared<StoreItemConfig>();
      pending.emplace_back(placeholder, entry.get<std::string>());
      items.push_back(placeholder);
    } else if (entry.is_object()) {
      items.push_back(ReadItem(entry, pending));
    } else {
      Bad(field, "an entry is neither an item nor an item id");
    }
  }
  return items;
}

std::shared_ptr<StoreItemConfig> ReadItem(const json& j, Pending& pending) {
  auto item = std::make_shared<StoreItemConfig>();
  auto& i = *item;
  Get(j, "StoreItemUniqueID", i.StoreItemUniqueID);
  Get(j, "AllowRVToPurchase", i.AllowRVToPurchase);
  Get(j, "RVLimitPerDay", i.RVLimitPerDay);
  Get(j, "IsDailyRVStoreItem", i.IsDailyRVStoreItem);
  Get(j, "IsPackOfItems", i.IsPackOfItems);
  Get(j, "HasResourceData", i.HasResourceData);
  if (auto it = j.find("ResourceQuantityData"); it != j.end() && it->is_object()) {
    i.ResourceQuantityData = it->get<ResourceQuantityData>();
    if (!i.ResourceQuantityData.ResourceConfig)
      Log::Error("[STORE CONFIG] Store item '" + i.StoreItemUniqueID + "' names a resource that does not exist");
  }
  GetEnum(j, "StoreItemCategory", i.StoreItemCategory);
  Get(j, "IsGoldEquipmentChest", i.IsGoldEquipmentChest);
  Get(j, "StoreItemTitle", i.StoreItemTitle);
  Get(j, "StoreItemDescription", i.StoreItemDescription);
  Get(j, "StoreItemSprite", i.StoreItemSprite);
  Get(j, "StoreItemBackgroundColor", i.StoreItemBackgroundColor);
  GetEnum(j, "StoreItemSize", i.StoreItemSize);
  Get(j, "ItemPackTitle", i.ItemPackTitle);
  Get(j, "ItemPackDiscount", i.ItemPackDiscount);
  Get(j, "ItemPackDescription", i.ItemPackDescription);
  Get(j, "ItemPackImage", i.ItemPackImage);
  Get(j, "HasTier", i.HasTier);
  GetEnum(j, "StoreItemTier", i.StoreItemTier);
  Get(j, "HasItemTierDropChances", i.HasItemTierDropChances);
  Get(j, "CommonEquipmentPercentageChance", i.CommonEquipmentPercentageChance);
  Get(j, "UnCommonEquipmentPercentageChance", i.UnCommonEquipmentPercentageChance);
  Get(j, "RareEquipmentPercentageChance", i.RareEquipmentPercentageChance);
  Get(j, "LegendaryEquipmentPercentageChance", i.LegendaryEquipmentPercentageChance);
  Get(j, "EpicEquipmentPercentageChance", i.EpicEquipmentPercentageChance);
  Get(j, "HasGuaranteedTierAfterAttempts", i.HasGuaranteedTierAfterAttempts);
  Get(j, "AttemptsBeforeGuaranteedTierItem", i.AttemptsBeforeGuaranteedTierItem);
  if (auto it = j.find("PackItems"); it != j.end()) i.PackItems = ReadItems(*it, "PackItems", pending);
  Get(j, "CanBeDoubledByWatchingRV", i.CanBeDoubledByWatchingRV);
  GetEnum(j, "CurrencyType", i.CurrencyType);
  Get(j, "StoreItemCost", i.StoreItemCost);
  Get(j, "SecondaryPurchaseOption", i.SecondaryPurchaseOption);
  GetEnum(j, "SecondaryPurchaseCurrencyType", i.SecondaryPurchaseCurrencyType);
  Get(j, "SecondaryPurchaseOptionResourceID", i.SecondaryPurchaseOptionResourceID);
  Get(j, "CatalogItemID", i.CatalogItemID);
  Get(j, "CatalogItemQuantity", i.CatalogItemQuantity);
  if (i.CatalogItemQuantity < 1) Bad("CatalogItemQuantity", "below 1");
  if (!(i.StoreItemCost >= 0) || i.StoreItemCost > 1e9) Bad("StoreItemCost", "below 0 or too large");
  if (i.RVLimitPerDay < 0) Bad("RVLimitPerDay", "below 0");
  if (i.AttemptsBeforeGuaranteedTierItem < 1) Bad("AttemptsBeforeGuaranteedTierItem", "below 1");
  return item;
}

}  // namespace

std::shared_ptr<StoreItemConfig> StoreItemConfig::FromJson(const nlohmann::json& j) {
  Pending pending;
  auto item = ReadItem(j, pending);
  if (!pending.empty()) Bad("PackItems", "a lone item cannot name catalogue items");
  return item;
}

std::shared_ptr<StoreConfig> StoreConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<StoreConfig>();
  Pending pending;
  if (auto it = j.find("AllStoreItemConfigs"); it != j.end()) {
    if (!it->is_array()) Bad("AllStoreItemConfigs", "not a list");
    for (const auto& entry : *it) {
      if (!entry.is_object()) Bad("AllStoreItemConfigs", "an entry is not an item");
      config->AllStoreItemConfigs.push_back(ReadItem(entry, pending));
    }
  }
  if (auto it = j.find("StoreCategorySettings"); it != j.end() && it->is_array())
    for (const auto& entry : *it) {
      StoreCategorySettings settings;
      GetEnum(entry, "StoreItemCategory", settings.StoreItemCategory);
      Get(entry, "Enabled", settings.Enabled);
      if (auto items = entry.find("StoreItemConfigsInCatagory"); items != entry.end())
        settings.StoreItemConfigsInCatagory = ReadItems(*items, "StoreItemConfigsInCatagory", pending);
      config->CategorySettings.push_back(std::move(settings));
    }
  if (auto it = j.find("DailyStoreItemsPerDay"); it != j.end() && it->is_array())
    for (const auto& day : *it)
      config->DailyStoreItemsPerDay.push_back(ReadItems(day, "DailyStoreItemsPerDay", pending));
  if (auto it = j.find("InitialGuarenteedEquipmentTypesFromStoreChest"); it != j.end() && it->is_array())
    for (const auto& entry : *it) {
      auto type = entry.is_string() ? ParseEnum<EquipmentType>(entry.get<std::string>()) : std::nullopt;
      if (!type) Bad("InitialGuarenteedEquipmentTypesFromStoreChest", "not an equipment type");
      config->InitialGuarenteedEquipmentTypesFromStoreChest.push_back(*type);
    }
  Get(j, "HardCurrencyIcon", config->HardCurrencyIcon);
  Get(j, "SoftCurrencyIcon", config->SoftCurrencyIcon);
  Get(j, "ShopUnlockedAtLevel", config->_shopUnlockedAtLevel);
  config->Init();
  // Ids in lists stand for the catalogue's own item.
  for (auto& [placeholder, id] : pending) {
    auto found = config->FindStoreItemConfig(id);
    if (!found) Bad(id, "no catalogue item has this id");
    *placeholder = *found;
  }
  return config;
}

std::shared_ptr<StoreConfig> StoreConfig::Load(const std::string& name) {
  auto config = engine::Resources::Load<StoreConfig>(name);
  if (!config) Log::Error("[STORE CONFIG] No store configuration '" + name + "'; the store has nothing to sell");
  return config;
}

void StoreConfig::Init() {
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
  static const std::vector<std::shared_ptr<StoreItemConfig>> none;
  if (weekday < 0 || weekday >= static_cast<int>(DailyStoreItemsPerDay.size())) return none;
  return DailyStoreItemsPerDay[weekday];
}

}  // namespace Quenzo
