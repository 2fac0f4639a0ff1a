/*
 * Turns one catalogue item, as the backend describes it, into the game's typed configuration for
 * an inventory item, a bundle or a container. Each SetServerValues first runs SetBaseServerValues,
 * which copies the shared fields and works out ItemType, and then reads its own subtype from
 * ItemClass; bundles and containers also take a tier from Tags. The result is false just when
 * ItemClass names no known subtype. An item of the wrong kind is logged and still gives true, with
 * the base fields filled in.
 */
#include "economy/CatalogConfigs.h"

#include <fmt/format.h>

#include "economy/PinatasConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

using engine::Log;

namespace {

// The helper that decides the kind takes the platform's item type, so just these four fields take
// part in the decision. Bundle and Container count by presence: a bundle that is present but empty
// still sets HasBundle.
platform::backend::CatalogItem KindProbe(const CatalogServerItem& item) {
  platform::backend::CatalogItem probe;
  probe.ItemId = item.ItemId;
  probe.ItemClass = item.ItemClass;
  probe.HasBundle = item.Bundle.has_value();
  probe.HasContainer = item.Container.has_value();
  return probe;
}

}  // namespace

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
  // Absent optionals become empty or 0, so the config cannot tell a missing bundle from an empty
  // one. The kind is therefore worked out from `item` below, not from `config`.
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
    const auto custom = UpgradeInCustomData(item.CustomData);
    // Stays empty when the custom data cannot be read, so a config filled a second time loses its
    // earlier upgrade and Upgradable turns false.
    std::string upgrade;
    if (custom)
      upgrade = *custom;
    else
      Log::Error("[CatalogBaseConfig] The custom data of '" + item.ItemId + "' is no JSON object");
    config.UpgradesTo = upgrade;
    config.Upgradable = !upgrade.empty();
  }
  return true;
}

// Tags that name no tier are skipped: {"sale", "tier2", "Tier4"} gives Tier2. A tag "None" is
// itself a match and ends the search.
Tier TierFromTags(const std::vector<std::string>& tags) {
  for (const auto& tag : tags)
    if (auto tier = ParseCatalogEnum<Tier>(tag)) return *tier;
  return Tier::None;
}

bool CatalogItemConfig::SetServerValues(const CatalogServerItem& item) {
  SetBaseServerValues(*this, item);
  // The base fields are already overwritten here, while the subtype keeps its earlier value,
  // Unknown on a fresh config.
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
    // Written explicitly so that a refilled config does not keep the subtype of its earlier item.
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
  // Cleared first, so a refill never keeps the pinata of an earlier tier. The pointer is not owned
  // here.
  PinataConfig = nullptr;
  if (ContainerType == CatalogEconomy::ContainerType::Pinata && pinatas) {
    PinataConfig = pinatas->GetPinataFromTier(Tier);
    // The base copy does not touch Icon, so a pinata without an icon of its own leaves the present
    // one in place.
    if (PinataConfig && !PinataConfig->Icon.empty()) Icon = PinataConfig->Icon;
  }
  return true;
}

}  // namespace Quenzo
