#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "config/ConfigAsset.h"
#include "data/CatalogCharacterConfig.h"
#include "engine/core/Routine.h"

namespace Quenzo {

// The game's side of the backend catalogue, as far as this build sells or shows it: the
// playable characters.
class EconomyConfig : public ConfigAsset {
 public:
  // In the catalogue's own order, which is the order their buttons stand in.
  std::vector<std::shared_ptr<CatalogCharacterConfig>> CatalogCharacters;

  // The catalogue entry with that item id, or null after logging the error.
  const CatalogBaseConfig* GetItemConfig(const std::string& itemId) const;
  const CatalogCharacterConfig* GetCharacterConfig(const std::string& itemId) const;

  static std::shared_ptr<EconomyConfig> FromJson(const nlohmann::json& j);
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
