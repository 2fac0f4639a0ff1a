#pragma once
#include <string>

#include "config/ConfigJson.h"
#include "engine/core/Math.h"

namespace Quenzo {

// How the item screens show one tier.
struct ItemTierUISettings {
  std::string TierBackground;  // sprite
  engine::Color TierColour;
  bool TierShouldShine = false;
  engine::Color TierTextColour;
};

void from_json(const nlohmann::json& j, ItemTierUISettings& s);

}  // namespace Quenzo
