#include "economy/EconomyConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "config/ConfigFinder.h"
#include "config/PlayerConfig.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/TitleData.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"

namespace Quenzo {

const CatalogCharacterConfig* EconomyConfig::GetCharacterConfig(const std::string& itemId) const {
  for (const auto& character : CatalogCharacters)
    if (character && character->ItemId == itemId) return character.get();
  return nullptr;
}

const CatalogBaseConfig* EconomyConfig::GetItemConfig(const std::string& itemId) const {
  if (const auto* character = GetCharacterConfig(itemId)) return character;
  engine::Log::Error(fmt::format("Could not find config with ID '{0}'", itemId));
  return nullptr;
}

std::shared_ptr<EconomyConfig> EconomyConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<EconomyConfig>();
  // A list rather than an object, so the file's order is the catalogue's order.
  if (!j.is_object() || !j.contains("CatalogCharacters") || !j["CatalogCharacters"].is_array()) return config;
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
    config->CatalogCharacters.push_back(std::move(character));
  }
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
