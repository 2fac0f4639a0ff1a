// The economy's content readers: the catalogue mirror, the pinatas and the store, read from
// their JSON files. Kept in one file so the rest of the economy does not parse the JSON library.
#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "economy/CatalogConfigs.h"
#include "economy/EconomyConfig.h"
#include "economy/PinatasConfig.h"
#include "economy/StoreConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {

using engine::Log;
using nlohmann::json;

namespace {

// A missing key and a value of another type both read as empty text, so a malformed field does not
// throw; where the text is required, the caller tests for empty.
std::string CatalogText(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a JSON `true` counts: the number 1 or the text "true" reads as false.
bool CatalogFlag(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

// Entries that are not text are skipped, so the result may be shorter than the array and positions
// need not match.
std::vector<std::string> CatalogTexts(const nlohmann::json& j, const char* key) {
  std::vector<std::string> texts;
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return texts;
  for (const auto& e : *it)
    if (e.is_string()) texts.push_back(e.get<std::string>());
  return texts;
}

// Keeps whole amounts from 0 up and drops the others: {"A": 100, "B": -5, "C": 1.5} gives the
// single pair A, 100. The second test admits signed integers that are not negative, since the
// library marks a number as unsigned or signed by how it was made.
std::vector<std::pair<std::string, unsigned>> CatalogAmounts(const nlohmann::json& j, const char* key) {
  std::vector<std::pair<std::string, unsigned>> amounts;
  auto it = j.find(key);
  if (it == j.end() || !it->is_object()) return amounts;
  for (const auto& [code, amount] : it->items())
    if (amount.is_number_unsigned() || (amount.is_number_integer() && amount.get<long long>() >= 0))
      amounts.emplace_back(code, amount.get<unsigned>());
  return amounts;
}

}  // namespace

// Reads leniently, field by field. A value that is not an object gives an item with an empty
// `ItemId`, which `ReadCatalogItems` then logs and leaves out.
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
  // The section's presence matters as well as its content: a "Bundle" object without any items
  // still sets the optional, and `ReadCatalogItems` passes that presence on when it asks for the
  // item's kind. The same holds for "Container" below.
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

// Parsing runs with exceptions off, so text that is not JSON becomes a discarded value, fails the
// object test and gives nullopt, as "[1]" does. An object without a text "Upgrade" gives an empty
// string instead, so callers can tell "no custom data object" from "no upgrade named".
std::optional<std::string> UpgradeInCustomData(const std::string& customData) {
  const auto custom = nlohmann::json::parse(customData, nullptr, false);
  if (!custom.is_object()) return std::nullopt;
  return CatalogText(custom, "Upgrade");
}

namespace {
// A missing key takes the default written here, but a key holding the wrong type makes `value`
// throw, unlike the `Catalog...` helpers above.
PinataConfig PinataFromJson(const nlohmann::json& j) {
  PinataConfig pinata;
  if (!j.is_object()) return pinata;
  pinata.PinataID = j.value("PinataID", "");
  pinata.Icon = j.value("Icon", "");
  pinata.Template = j.value("Template", "");
  pinata.PinataHitParticle = j.value("PinataHitParticle", "");
  pinata.PinataSmashParticle = j.value("PinataSmashParticle", "");
  pinata.Health = j.value("Health", 10.0f);
  // The colour is replaced only by an array of exactly four. A component that is not a number
  // becomes 1, so [0.5, "x", 0, 1] reads as 0.5, 1, 0, 1; with any other length the default colour
  // stays.
  if (auto it = j.find("BodyColor"); it != j.end() && it->is_array() && it->size() == 4)
    for (size_t i = 0; i < 4; ++i) pinata.BodyColor[i] = (*it)[i].is_number() ? (*it)[i].get<float>() : 1.0f;
  return pinata;
}
}  // namespace

std::shared_ptr<PinatasConfig> PinatasConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<PinatasConfig>();
  if (!j.is_object()) return config;
  if (auto it = j.find("DefaultPinataConfig"); it != j.end()) config->DefaultPinataConfig = PinataFromJson(*it);
  if (auto it = j.find("Pinatas"); it != j.end() && it->is_object())
    for (const auto& [tierName, pinata] : it->items()) {
      // The object's keys are tier names. One that does not parse costs only its own pinata, and
      // the loop goes on with the next.
      auto tier = ParseCatalogEnum<Tier>(tierName);
      if (!tier) {
        engine::Log::Error("[PinatasConfig] '" + tierName + "' is no tier; its pinata was left out");
        continue;
      }
      config->Pinatas[*tier] = PinataFromJson(pinata);
    }
  return config;
}

namespace {

void ReadCatalogCharacters(const nlohmann::json& j, EconomyConfig& config) {
  // A list rather than an object, so the file's order is the catalogue's order.
  if (!j.contains("CatalogCharacters") || !j["CatalogCharacters"].is_array()) return;
  for (const auto& entry : j["CatalogCharacters"]) {
    // An entry that is not an object is treated as one without an id, so a single test below
    // rejects both.
    const std::string id = entry.is_object() ? entry.value("ItemId", "") : "";
    if (id.empty()) {
      engine::Log::Error("[EconomyConfig] A catalogue character without an item id was left out");
      continue;
    }
    auto character = std::make_shared<CatalogCharacterConfig>();
    character->ItemId = id;
    character->ItemType = CatalogItemType::Character;
    character->DisplayName = entry.value("DisplayName", id);
    character->Prefab = entry.value("Prefab", "");
    character->Icon = entry.value("Icon", "");
    // Nothing checks for a repeated id: both entries stay in the list, and `GetCharacterConfig`
    // returns the earlier one.
    config.CatalogCharacters.push_back(std::move(character));
  }
}

// Builds one configuration of the given kind. `extra` carries what only some kinds need, such as
// the pinatas for containers. The icon comes from the raw entry because it is the game's own
// addition and is not read into the server item. When `SetServerValues` returns false the error is
// logged, but the object is still returned and stays in the catalogue.
template <class Kind, class... Extra>
std::shared_ptr<Kind> CatalogKindFrom(const CatalogServerItem& item, const nlohmann::json& entry, Extra... extra) {
  auto kind = std::make_shared<Kind>();
  kind->Icon = entry.value("Icon", "");
  if (!kind->SetServerValues(item, extra...))
    engine::Log::Error("[EconomyConfig] Catalogue item '" + item.ItemId + "' was read with an unknown class");
  return kind;
}

void ReadCatalogItems(const nlohmann::json& j, EconomyConfig& config, const PinatasConfig* pinatas) {
  if (!j.contains("CatalogItems") || !j["CatalogItems"].is_array()) return;
  for (const auto& entry : j["CatalogItems"]) {
    const CatalogServerItem item = CatalogServerItem::FromJson(entry);
    if (item.ItemId.empty()) {
      engine::Log::Error("[EconomyConfig] A catalogue item without an item id was left out");
      continue;
    }
    // The shared classifier works on the backend's item type, so this probe carries just what it
    // is given to judge by: the id, the class and whether the two sections exist.
    platform::backend::CatalogItem probe{item.ItemId, item.ItemClass, item.Bundle.has_value(),
                                         item.Container.has_value()};
    switch (SharedEconomyUtils::GetCatalogItemType(probe)) {
      case CatalogItemType::Bundle:
        // Assignment lets a repeated id replace the earlier entry of the same kind. The same id
        // under two kinds stays in both maps, and the order in `FindItemConfig` then decides which
        // one is found.
        config.CatalogBundles[item.ItemId] = CatalogKindFrom<CatalogBundleConfig>(item, entry);
        break;
      case CatalogItemType::Container:
        config.CatalogContainers[item.ItemId] = CatalogKindFrom<CatalogContainerConfig>(item, entry, pinatas);
        break;
      case CatalogItemType::InventoryItem:
        config.CatalogInventoryItems[item.ItemId] = CatalogKindFrom<CatalogItemConfig>(item, entry);
        break;
      case CatalogItemType::Character:
      case CatalogItemType::Unknown:
        engine::Log::Error("[EconomyConfig] Catalogue item '" + item.ItemId +
                           "' is a character: characters are listed under CatalogCharacters");
        break;
    }
  }
}

}  // namespace

std::shared_ptr<EconomyConfig> EconomyConfig::FromJson(const nlohmann::json& j) {
  auto* finder = ConfigFinder::Instance();
  // Without a config finder the containers are read with null pinatas.
  return FromJson(j, finder ? finder->PinatasConfig() : nullptr);
}

std::shared_ptr<EconomyConfig> EconomyConfig::FromJson(const nlohmann::json& j, const PinatasConfig* pinatas) {
  auto config = std::make_shared<EconomyConfig>();
  // A root that is not an object gives an empty configuration, not null, so its lookups can still
  // be called and simply find nothing.
  if (!j.is_object()) return config;
  config->SCIcon = j.value("SCIcon", "");
  config->HCIcon = j.value("HCIcon", "");
  config->SoftCurrencyResourceConfig = j.value("SoftCurrencyResourceConfig", "");
  config->HardCurrencyResourceConfig = j.value("HardCurrencyResourceConfig", "");
  ReadCatalogItems(j, *config, pinatas);
  ReadCatalogCharacters(j, *config);
  return config;
}

namespace {

// The store readers report bad content through this exception, and nothing here catches it, so one
// bad field stops the whole store from loading. The catalogue readers above mostly log and leave
// the entry out instead.
[[noreturn]] void Bad(const std::string& field, const std::string& why) {
  throw std::runtime_error("field '" + field + "': " + why);
}

// A missing or null key leaves `out` as it was, so the defaults of the target type hold. A value
// that cannot be converted becomes an error naming the field and the JSON type found, for example
// "field 'HasTier': holds string". Numbers do convert among themselves: 2.5 read into an int gives
// 2 without an error.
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

// Takes an enum value by name or by number, and keeps the default when the key is missing or null.
// Unlike an absent key, an unknown name is an error, so a misspelt value cannot pass for the
// default.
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
    // A cast would accept any integer, so the number counts only if the enum has a name for it.
    // Otherwise it drops to the final error, together with booleans, fractions, lists and objects.
    if (FindEnumName(static_cast<E>(value))) {
      out = static_cast<E>(value);
      return;
    }
  }
  Bad(key, "not a value of its kind");
}

// A pack entry is an item of its own or the id of a catalogue item (joined by `Init`).
using Pending = std::vector<std::pair<std::shared_ptr<StoreItemConfig>, std::string>>;

// Declared ahead because the two readers call each other: a pack lists items, and each of these
// may be a pack itself.
std::shared_ptr<StoreItemConfig> ReadItem(const json& j, Pending& pending);

std::vector<std::shared_ptr<StoreItemConfig>> ReadItems(const json& list, const char* field, Pending& pending) {
  std::vector<std::shared_ptr<StoreItemConfig>> items;
  // A null list counts as an empty one; anything else that is not a list is an error.
  if (list.is_null()) return items;
  if (!list.is_array()) Bad(field, "not a list");
  for (const auto& entry : list) {
    if (entry.is_string()) {
      // The blank item holds the place in the list, so the order of the content survives.
      // `pending` shares the same object, which lets `StoreConfig::FromJson` fill it later without
      // touching the list.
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
  // A resource that does not resolve is only logged and the item is kept, in contrast to the range
  // checks at the end, which throw.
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
  // Nested packs add to the same `pending`, so ids at every depth are resolved together once the
  // whole store is read.
  if (auto it = j.find("PackItems"); it != j.end()) i.PackItems = ReadItems(*it, "PackItems", pending);
  Get(j, "CanBeDoubledByWatchingRV", i.CanBeDoubledByWatchingRV);
  GetEnum(j, "CurrencyType", i.CurrencyType);
  Get(j, "StoreItemCost", i.StoreItemCost);
  Get(j, "SecondaryPurchaseOption", i.SecondaryPurchaseOption);
  GetEnum(j, "SecondaryPurchaseCurrencyType", i.SecondaryPurchaseCurrencyType);
  Get(j, "SecondaryPurchaseOptionResourceID", i.SecondaryPurchaseOptionResourceID);
  Get(j, "CatalogItemID", i.CatalogItemID);
  Get(j, "CatalogItemQuantity", i.CatalogItemQuantity);
  // These checks run after all fields are read, so they cover defaults as well as content, and
  // pack items pass through them too. The quantity and the attempts must be at least 1, while a
  // daily limit of 0 is allowed.
  if (i.CatalogItemQuantity < 1) Bad("CatalogItemQuantity", "below 1");
  // The negated comparison is also true for NaN, which a plain `< 0` would let through. A cost of
  // exactly 1e9 is still accepted.
  if (!(i.StoreItemCost >= 0) || i.StoreItemCost > 1e9) Bad("StoreItemCost", "below 0 or too large");
  if (i.RVLimitPerDay < 0) Bad("RVLimitPerDay", "below 0");
  if (i.AttemptsBeforeGuaranteedTierItem < 1) Bad("AttemptsBeforeGuaranteedTierItem", "below 1");
  return item;
}

}  // namespace

std::shared_ptr<StoreItemConfig> StoreItemConfig::FromJson(const nlohmann::json& j) {
  Pending pending;
  auto item = ReadItem(j, pending);
  // There is no store here to look ids up in, so an id anywhere in the item's packs is refused;
  // its placeholder would otherwise stay blank.
  if (!pending.empty()) Bad("PackItems", "a lone item cannot name catalogue items");
  return item;
}

// Works in two passes: all sections are read first, with ids left as placeholders, then the
// placeholders are filled from the finished catalogue. An id may therefore name an item that
// stands later in the file. The first error throws, so the caller gets a whole configuration or
// none.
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
  // From here on a section that is not a list is skipped without an error, unlike
  // "AllStoreItemConfigs", though a bad value inside a list still throws.
  if (auto it = j.find("StoreCategorySettings"); it != j.end() && it->is_array())
    for (const auto& entry : *it) {
      StoreCategorySettings settings;
      GetEnum(entry, "StoreItemCategory", settings.StoreItemCategory);
      Get(entry, "Enabled", settings.Enabled);
      if (auto items = entry.find("StoreItemConfigsInCatagory"); items != entry.end())
        settings.StoreItemConfigsInCatagory = ReadItems(*items, "StoreItemConfigsInCatagory", pending);
      config->CategorySettings.push_back(std::move(settings));
    }
  // A day's place in the outer list is its index. A null day is kept as an empty list, so the days
  // after it do not move up.
  if (auto it = j.find("DailyStoreItemsPerDay"); it != j.end() && it->is_array())
    for (const auto& day : *it)
      config->DailyStoreItemsPerDay.push_back(ReadItems(day, "DailyStoreItemsPerDay", pending));
  if (auto it = j.find("InitialGuarenteedEquipmentTypesFromStoreChest"); it != j.end() && it->is_array())
    for (const auto& entry : *it) {
      // Only names are taken here; a number, which `GetEnum` would accept, is an error.
      auto type = entry.is_string() ? ParseEnum<EquipmentType>(entry.get<std::string>()) : std::nullopt;
      if (!type) Bad("InitialGuarenteedEquipmentTypesFromStoreChest", "not an equipment type");
      config->InitialGuarenteedEquipmentTypesFromStoreChest.push_back(*type);
    }
  Get(j, "HardCurrencyIcon", config->HardCurrencyIcon);
  Get(j, "SoftCurrencyIcon", config->SoftCurrencyIcon);
  Get(j, "ShopUnlockedAtLevel", config->_shopUnlockedAtLevel);
  // Runs after every section is read but before the ids are resolved, so the placeholders in the
  // lists are still blank at this point and their fields must not be relied on in it.
  config->Init();
  // Ids in lists stand for the catalogue's own item.
  for (auto& [placeholder, id] : pending) {
    // The found item is copied into the placeholder, so lists already holding that pointer see the
    // content, but the two are separate objects afterwards. Pack entries are shared pointers, so a
    // pack copied before its own ids are resolved still gets them when the loop reaches those
    // placeholders.
    auto found = config->FindStoreItemConfig(id);
    // The id stands in the message where a field name otherwise would, because `pending` does not
    // record which list named it.
    if (!found) Bad(id, "no catalogue item has this id");
    *placeholder = *found;
  }
  return config;
}

}  // namespace Quenzo
