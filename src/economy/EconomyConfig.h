#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "data/CatalogCharacterConfig.h"
#include "economy/CatalogConfigs.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class PinatasConfig;

// The game's mirror of the backend catalogue ("economy/EconomyConfig"): one configuration per
// catalogue item, by kind, and the two currencies' icons and resources.
class EconomyConfig : public ConfigAsset {
 public:
  std::string SCIcon;
  std::string HCIcon;
  std::map<std::string, std::shared_ptr<CatalogItemConfig>> CatalogInventoryItems;
  std::map<std::string, std::shared_ptr<CatalogBundleConfig>> CatalogBundles;
  std::map<std::string, std::shared_ptr<CatalogContainerConfig>> CatalogContainers;
  // In the catalogue's own order, which is the order their buttons stand in.
  std::vector<std::shared_ptr<CatalogCharacterConfig>> CatalogCharacters;
  // Resource ids of the two currencies.
  std::string SoftCurrencyResourceConfig;
  std::string HardCurrencyResourceConfig;

  // Inventory items, then bundles, containers and characters: the first with that id wins;
  // null after logging the error.
  const CatalogBaseConfig* GetItemConfig(const std::string& itemId) const;
  // The same without the error line (the inventory resolves foreign ids through it).
  const CatalogBaseConfig* FindItemConfig(const std::string& itemId) const;
  const CatalogCharacterConfig* GetCharacterConfig(const std::string& itemId) const;
  const CatalogContainerConfig* GetContainerConfig(const std::string& itemId) const;
  // Characters are not looked at: `Unknown` for them.
  CatalogItemType GetTypeForItem(const std::string& itemId) const;

  // "CatalogItems" hold catalogue items as the backend gives them (plus the game's "Icon");
  // each is filled through its kind's `SetServerValues`. Pinatas come from `pinatas`, or the
  // root configuration's when none is given.
  static std::shared_ptr<EconomyConfig> FromJson(const nlohmann::json& j);
  static std::shared_ptr<EconomyConfig> FromJson(const nlohmann::json& j, const PinatasConfig* pinatas);
};

class ClientInventory;
class IInventory;

// The catalogue the player's inventory resolves its items through (null without content).
EconomyConfig* FindEconomyConfig();
// The player's character inventory, or null before the profile is made.
IInventory* PlayerCharacterInventory();
// The character the player plays: the one equipped in the character inventory, else the
// title data's default one, else the player configuration's; null when the catalogue holds
// none of them.
const CatalogCharacterConfig* EquippedCharacterConfig();
// Gives the player the title data's default items (on the device: nothing is written).
engine::Routine GrantDefaultCharacters(ClientInventory& inventory);

}  // namespace Quenzo
