#pragma once
// The kinds of the game's mirror of the backend catalogue: one configuration per catalogue
// item, filled from the item as the backend describes it.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ClientInventory.h"
#include "foundation/EnumNames.h"

namespace Quenzo {

struct PinataConfig;
class PinatasConfig;

using ClientServerShared::Economy::BundleType;
using ClientServerShared::Economy::ContainerType;
using ClientServerShared::Economy::InventoryItemType;
using ClientServerShared::Economy::Tier;

// One catalogue item as the backend's catalogue gives it.
struct CatalogServerItem {
  std::string ItemId;
  std::string ItemClass;
  std::string CatalogVersion;
  std::string DisplayName;
  std::string Description;
  std::string ItemImageUrl;
  std::string CustomData;
  std::vector<std::string> Tags;
  std::vector<std::pair<std::string, unsigned>> VirtualCurrencyPrices;
  std::vector<std::pair<std::string, unsigned>> RealCurrencyPrices;
  std::optional<std::vector<std::string>> Bundle;
  std::optional<CatalogContainerContents> Container;
  std::optional<int> ConsumableUsageCount;
  bool CanBecomeCharacter = false;
  bool IsStackable = false;
  bool IsTradable = false;
  bool IsLimitedEdition = false;
  int InitialLimitedEditionCount = 0;

  // The catalogue's JSON form of an item; fields of the wrong type read as absent.
  static CatalogServerItem FromJson(const nlohmann::json& j);
};

// Copies the catalogue's fields, the kind, and the upgrade the custom data names (kept when
// there is no custom data). True.
bool SetBaseServerValues(CatalogBaseConfig& config, const CatalogServerItem& item);

// The upgrade a catalogue item's custom data names ("" for none), or nothing when the text is
// no JSON object.
std::optional<std::string> UpgradeInCustomData(const std::string& customData);

// An enumeration from a member's name in any case, or its number.
template <NamedEnum E>
std::optional<E> ParseCatalogEnum(std::string_view text) {
  if (auto named = ParseEnumIgnoreCase<E>(text)) return named;
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos || text.size() > 6)
    return std::nullopt;
  const int number = std::stoi(std::string(text));
  for (const auto& [value, name] : EnumEntries(E{}))
    if (static_cast<int>(value) == number) return value;
  return std::nullopt;
}

// The first tag, in the list's order, that names a tier; `None` when none does.
Tier TierFromTags(const std::vector<std::string>& tags);

namespace CatalogEconomy = ClientServerShared::Economy;

struct CatalogItemConfig : CatalogBaseConfig {
  CatalogEconomy::InventoryItemType InventoryItemType = CatalogEconomy::InventoryItemType::Unknown;
  bool SetServerValues(const CatalogServerItem& item);
};

struct CatalogBundleConfig : CatalogBaseConfig {
  CatalogEconomy::BundleType BundleType = CatalogEconomy::BundleType::Unknown;
  CatalogEconomy::Tier BundleTier = CatalogEconomy::Tier::None;
  const Quenzo::PinataConfig* PinataConfig = nullptr;
  bool SetServerValues(const CatalogServerItem& item);
};

struct CatalogContainerConfig : CatalogBaseConfig {
  CatalogEconomy::ContainerType ContainerType = CatalogEconomy::ContainerType::Unknown;
  CatalogEconomy::Tier Tier = CatalogEconomy::Tier::None;
  // The pinata it opens as; none for other containers.
  const Quenzo::PinataConfig* PinataConfig = nullptr;
  // The pinata comes from `pinatas` by the container's tier (none without a catalogue).
  bool SetServerValues(const CatalogServerItem& item, const PinatasConfig* pinatas);
};

}  // namespace Quenzo

namespace Quenzo::ClientServerShared::Economy {
QUENZO_ENUM_NAMES(CatalogItemType, {{CatalogItemType::Unknown, "Unknown"},
                                    {CatalogItemType::Bundle, "Bundle"},
                                    {CatalogItemType::Container, "Container"},
                                    {CatalogItemType::InventoryItem, "InventoryItem"},
                                    {CatalogItemType::Character, "Character"}})
QUENZO_ENUM_NAMES(InventoryItemType, {{InventoryItemType::Unknown, "Unknown"},
                                      {InventoryItemType::Character, "Character"},
                                      {InventoryItemType::Emote, "Emote"}})
QUENZO_ENUM_NAMES(BundleType, {{BundleType::Unknown, "Unknown"}, {BundleType::StoreBundle, "StoreBundle"}})
QUENZO_ENUM_NAMES(ContainerType, {{ContainerType::Unknown, "Unknown"}, {ContainerType::Pinata, "Pinata"}})
QUENZO_ENUM_NAMES(Tier, {{Tier::None, "None"},
                         {Tier::Tier1, "Tier1"},
                         {Tier::Tier2, "Tier2"},
                         {Tier::Tier3, "Tier3"},
                         {Tier::Tier4, "Tier4"}})
}  // namespace Quenzo::ClientServerShared::Economy
