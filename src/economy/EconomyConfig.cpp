/*
 * Finds catalogue entries by item id and works out which character the player plays. The id
 * lookups read the maps and the character list of one loaded configuration; the free functions
 * reach that configuration through the config finder, and the character inventory through the
 * profile service. A missing link in either chain gives null, so callers must test the result. The
 * returned pointers are borrowed from the configuration and last only as long as it keeps the
 * entry.
 */
#include "economy/EconomyConfig.h"

#include <fmt/format.h>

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
  // Characters sit in a vector to keep their order, so this last step is a linear scan where the
  // maps are searched by key.
  return GetCharacterConfig(itemId);
}

const CatalogBaseConfig* EconomyConfig::GetItemConfig(const std::string& itemId) const {
  if (const auto* found = FindItemConfig(itemId)) return found;
  engine::Log::Error(fmt::format("Could not find config with ID '{0}'", itemId));
  return nullptr;
}

// Tests the maps in the same order as `FindItemConfig`, so an id held by two of them gets the kind
// of the entry that lookup returns.
CatalogItemType EconomyConfig::GetTypeForItem(const std::string& itemId) const {
  if (CatalogInventoryItems.count(itemId)) return CatalogItemType::InventoryItem;
  if (CatalogBundles.count(itemId)) return CatalogItemType::Bundle;
  if (CatalogContainers.count(itemId)) return CatalogItemType::Container;
  return CatalogItemType::Unknown;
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
    // Only the first equipped item counts. If the catalogue has no character with its id, the
    // search goes on to the defaults instead of ending in null.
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

// The inventory is held by reference across the wait, so it must outlive the routine. Without
// title data or its equipment section the routine ends at once and grants nothing.
engine::Routine GrantDefaultCharacters(ClientInventory& inventory) {
  const auto& title = TitleDataService::QuenzoTitleData();
  if (!title || !title->Equipment) co_return;
  co_await inventory.GrantDefaultItems();
}

}  // namespace Quenzo
