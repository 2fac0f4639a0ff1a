#pragma once
#include <string>

#include "data/ClientInventory.h"

namespace Quenzo {

// A playable character of the catalogue: the outfit template the hero is dressed in when it
// is chosen, and the picture its button shows.
struct CatalogCharacterConfig : CatalogBaseConfig {
  std::string Prefab;
};

}  // namespace Quenzo
