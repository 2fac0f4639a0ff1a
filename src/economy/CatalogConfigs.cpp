#include "economy/CatalogConfigs.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "economy/PinatasConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

using engine::Log;

namespace {

std::string CatalogText(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool CatalogFlag(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

std::vector<std::string> CatalogTexts(const nlohmann::json& j, const char* key) {
  std::vector<std::string> texts;
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return texts;
  for (const auto& e : *it)
    if (e.is_string()) texts.push_back(e.get<std::string>());
  return texts;
}

std::vector<std::pair<std::string, unsigned>> CatalogAmounts(const nlohmann::json& j, const char* key) {
  std::vector<std::pair<std::string, unsigned>> amounts;
  auto it = j.find(key);
  if (it == j.end() || !it->is_object()) return amounts;
  for (const auto& [code, amount] : it->items())
    if (amount.is_number_unsigned() || (amount.is_number_integer() && amount.get<long long>() >= 0))
      amounts.emplace_back(code, amount.get<unsigned>());
  return amounts;
}

platform::backend::CatalogItem KindProbe(const CatalogServerItem& item) {
  platform::backend::CatalogItem probe;
  probe.ItemId = item.ItemId;
  probe.ItemClass = item.ItemClass;
  probe.HasBundle = item.Bundle.has_value();
  probe.HasContainer = item.Container.has_value();
  return probe;
}

}  // namespace

CatalogServerItem CatalogServerItem::FromJson(const nlohmann::json& j) {
  CatalogServerItem item;
  if (!j.is_object()) return item;
  item.ItemId = CatalogText(j, "ItemId");
  item.ItemClass = CatalogText(j, "ItemClass");
  item.CatalogVersion = CatalogText(j, "CatalogVersion");
  item.DisplayName = CatalogText(j, "DisplayName");
  item.Description = CatalogText(j, "Description");
  item.ItemImageUrl = CatalogText(j, "ItemImageUrl");
  // The backend keeps custom data as a JSON text; an object in the content is the same.
  if (auto it = j.find("CustomData"); it != j.end())
    item.CustomData = it->is_string() ? it->get<std::string>() : it->is_object() ? it->dump() : std::string();
  item.Tags = CatalogTexts(j, "Tags");
  item.VirtualCurrencyPrices = CatalogAmounts(j, "VirtualCurrencyPrices");
  item.RealCurrencyPrices = CatalogAmounts(j, "RealCurrencyPrices");
  if (auto it = j.find("Bundle"); it != j.end() && it->is_object()) item.Bundle = CatalogTexts(*it, "BundledItems");
  if (auto it = j.find("Container"); it != j.end() && it->is_object()) {
    CatalogContainerContents contents;
    contents.ItemContents = CatalogTexts(*it, "ItemContents");
    contents.VirtualCurrencyContents = CatalogAmounts(*it, "VirtualCurrencyContents");
    contents.KeyItemId = CatalogText(*it, "KeyItemId");
    item.Container = contents;
  }
  if (auto it = j.find("Consumable"); it != j.end() && it->is_object())
    if (auto uses = it->find("UsageCount"); uses != it->end() && uses->is_number_integer())
      item.ConsumableUsageCount = uses->get<int>();
  item.CanBecomeCharacter = CatalogFlag(j, "CanBecomeCharacter");
  item.IsStackable = CatalogFlag(j, "IsStackable");
  item.IsTradable = CatalogFlag(j, "IsTradable");
  item.IsLimitedEdition = CatalogFlag(j, "IsLimitedEdition");
  if (auto it = j.find("InitialLimitedEditionCount"); it != j.end() && it->is_number_integer())
    item.InitialLimitedEditionCount = it->get<int>();
  return item;
}

bool SetBaseServerValues(CatalogBaseConfig& config, const CatalogServerItem& item) {
  config.ItemId = item.ItemId;
  config.ItemClass = item.ItemClass;
  config.CatalogVersion = item.CatalogVersion;
  config.DisplayName = item.DisplayName;
  config.Description = item.Description;
  config.ItemImageUrl = item.ItemImageUrl;
  config.CustomData = item.CustomData;
  config.Tags = item.Tags;
  config.VirtualCurrencyPrices = item.VirtualCurrencyPrices;
  config.RealCurrencyPrices = item.RealCurrencyPrices;
  config.Bundle = item.Bundle.value_or(std::vector<std::string>{});
  config.Container = item.Container.value_or(CatalogContainerContents{});
  config.ConsumableUsageCount = item.ConsumableUsageCount.value_or(0);
  config.CanBecomeCharacter = item.CanBecomeCharacter;
  config.IsStackable = item.IsStackable;
  config.IsTradable = item.IsTradable;
  config.IsLimitedEdition = item.IsLimitedEdition;
  config.InitialLimitedEditionCount = item.InitialLimitedEditionCount;
  config.ItemType = SharedEconomyUtils::GetCatalogItemType(KindProbe(item));
  if (!item.CustomData.empty()) {
    const auto custom = nlohmann::json::parse(item.CustomData, nullptr, false);
    std::string upgrade;
    if (custom.is_object())
      upgrade = CatalogText(custom, "Upgrade");
    else
      Log::Error("[CatalogBaseConfig] The custom data of '" + item.ItemId + "' is no JSON object");
    config.UpgradesTo = upgrade;
    config.Upgradable = !upgrade.empty();
  }
  return true;
}

Tier TierFromTags(const std::vector<std::string>& tags) {
  for (const auto& tag : tags)
    if (auto tier = ParseCatalogEnum<Tier>(tag)) return *tier;
  return Tier::None;
}

bool CatalogItemConfig::SetServerValues(const CatalogServerItem& item) {
  SetBaseServerValues(*this, item);
  if (ItemType != CatalogItemType::InventoryItem) {
    Log::Error(
        fmt::format("Trying to set values for CatalogItemConfig using an item of type '{0}'", EnumName(ItemType)));
    return true;
  }
  if (auto type = ParseCatalogEnum<CatalogEconomy::InventoryItemType>(ItemClass)) {
    InventoryItemType = *type;
    return true;
  }
  InventoryItemType = CatalogEconomy::InventoryItemType::Unknown;
  Log::Error(fmt::format("Inventory Item '{0}' has an ItemClass '{1}' that does not match any CatalogItemType",
                         DisplayName, ItemClass));
  return false;
}

bool CatalogBundleConfig::SetServerValues(const CatalogServerItem& item) {
  SetBaseServerValues(*this, item);
  if (ItemType != CatalogItemType::Bundle) {
    Log::Error(fmt::format("Trying to set values for CatalogItemBundleConfig using an item of type '{0}'",
                           EnumName(ItemType)));
    return true;
  }
  auto type = ParseCatalogEnum<CatalogEconomy::BundleType>(ItemClass);
  if (!type) {
    BundleType = CatalogEconomy::BundleType::Unknown;
    Log::Error(fmt::format("Bundle Item '{0}' has an ItemClass '{1}' that does not match any BundleType", DisplayName,
                           ItemClass));
    return false;
  }
  BundleType = *type;
  BundleTier = TierFromTags(Tags);
  return true;
}

bool CatalogContainerConfig::SetServerValues(const CatalogServerItem& item, const PinatasConfig* pinatas) {
  SetBaseServerValues(*this, item);
  if (ItemType != CatalogItemType::Container) {
    Log::Error(
        fmt::format("Trying to set values for CatalogContainerConfig using an item of type '{0}'", EnumName(ItemType)));
    return true;
  }
  auto type = ParseCatalogEnum<CatalogEconomy::ContainerType>(ItemClass);
  if (!type) {
    ContainerType = CatalogEconomy::ContainerType::Unknown;
    Log::Error(fmt::format("Container Item '{0}' has an ItemClass '{1}' that does not match any ContainerType",
                           DisplayName, ItemClass));
    return false;
  }
  ContainerType = *type;
  Tier = TierFromTags(Tags);
  PinataConfig = nullptr;
  if (ContainerType == CatalogEconomy::ContainerType::Pinata && pinatas) {
    PinataConfig = pinatas->GetPinataFromTier(Tier);
    if (PinataConfig && !PinataConfig->Icon.empty()) Icon = PinataConfig->Icon;
  }
  return true;
}

}  // namespace Quenzo
