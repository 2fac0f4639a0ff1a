#include "economy/EconomyConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/TitleData.h"
#include "economy/PinatasConfig.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"

namespace Quenzo {

const CatalogCharacterConfig* EconomyConfig::GetCharacterConfig(const std::string& itemId) const {
  for (const auto& character : CatalogCharacters)
    if (character && character->ItemId == itemId) return character.get();
  return nullptr;
}

const CatalogContainerConfig* EconomyConfig::GetContainerConfig(const std::string& itemId) const {
  auto it = CatalogContainers.find(itemId);
  return it == CatalogContainers.end() ? nullptr : it->second.get();
}

const CatalogBaseConfig* EconomyConfig::FindItemConfig(const std::string& itemId) const {
  if (auto it = CatalogInventoryItems.find(itemId); it != CatalogInventoryItems.end()) return it->second.get();
  if (auto it = CatalogBundles.find(itemId); it != CatalogBundles.end()) return it->second.get();
  if (auto it = CatalogContainers.find(itemId); it != CatalogContainers.end()) return it->second.get();
  return GetCharacterConfig(itemId);
}

const CatalogBaseConfig* EconomyConfig::GetItemConfig(const std::string& itemId) const {
  if (const auto* found = FindItemConfig(itemId)) return found;
  engine::Log::Error(fmt::format("Could not find config with ID '{0}'", itemId));
  return nullptr;
}

CatalogItemType EconomyConfig::GetTypeForItem(const std::string& itemId) const {
  if (CatalogInventoryItems.count(itemId)) return CatalogItemType::InventoryItem;
  if (CatalogBundles.count(itemId)) return CatalogItemType::Bundle;
  if (CatalogContainers.count(itemId)) return CatalogItemType::Container;
  return CatalogItemType::Unknown;
}

namespace {

void ReadCatalogCharacters(const nlohmann::json& j, EconomyConfig& config) {
  // A list rather than an object, so the file's order is the catalogue's order.
  if (!j.contains("CatalogCharacters") || !j["CatalogCharacters"].is_array()) return;
  for (const auto& entry : j["CatalogCharacters"]) {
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
    config.CatalogCharacters.push_back(std::move(character));
  }
}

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
    platform::backend::CatalogItem probe{item.ItemId, item.ItemClass, item.Bundle.has_value(),
                                         item.Container.has_value()};
    switch (SharedEconomyUtils::GetCatalogItemType(probe)) {
      case CatalogItemType::Bundle:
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
  return FromJson(j, finder ? finder->PinatasConfig() : nullptr);
}

std::shared_ptr<EconomyConfig> EconomyConfig::FromJson(const nlohmann::json& j, const PinatasConfig* pinatas) {
  auto config = std::make_shared<EconomyConfig>();
  if (!j.is_object()) return config;
  config->SCIcon = j.value("SCIcon", "");
  config->HCIcon = j.value("HCIcon", "");
  config->SoftCurrencyResourceConfig = j.value("SoftCurrencyResourceConfig", "");
  config->HardCurrencyResourceConfig = j.value("HardCurrencyResourceConfig", "");
  ReadCatalogItems(j, *config, pinatas);
  ReadCatalogCharacters(j, *config);
  return config;
}

EconomyConfig* FindEconomyConfig() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->EconomyConfig() : nullptr;
}

}  // namespace Quenzo

namespace Quenzo {

IInventory* PlayerCharacterInventory() {
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  auto* inventory = info ? info->ClientInventory() : nullptr;
  return inventory ? &inventory->CharactersInventory() : nullptr;
}

const CatalogCharacterConfig* EquippedCharacterConfig() {
  const EconomyConfig* economy = FindEconomyConfig();
  if (!economy) return nullptr;
  if (IInventory* characters = PlayerCharacterInventory()) {
    const auto equipped = characters->GetEquipedItems();
    if (!equipped.empty())
      if (const auto* config = economy->GetCharacterConfig(equipped.front().ItemId)) return config;
  }
  // Until the player chooses, the hero plays as the title data's default character (nothing is
  // written for it: the boot writes nothing), else the player configuration's.
  const auto& title = TitleDataService::QuenzoTitleData();
  if (title && title->Equipment)
    if (const auto* first = economy->GetCharacterConfig(title->Equipment->DefaultEquipedCharacter.value_or("")))
      return first;
  const PlayerConfig* player = ConfigFinder::Player();
  return player ? economy->GetCharacterConfig(player->DefaultCharacterConfig) : nullptr;
}

engine::Routine GrantDefaultCharacters(ClientInventory& inventory) {
  const auto& title = TitleDataService::QuenzoTitleData();
  if (!title || !title->Equipment) co_return;
  co_await inventory.GrantDefaultItems();
}

}  // namespace Quenzo
