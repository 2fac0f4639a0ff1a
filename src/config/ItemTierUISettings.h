/*
 * Groups the background sprite, colours and shine switch of one tier, with a table that maps them
 * to JSON keys.
 */
#pragma once
#include <string>

#include "config/ConfigRecord.h"
#include "engine/core/Math.h"

namespace Quenzo {

// How the item screens show one tier.
struct ItemTierUISettings {
  std::string TierBackground;  // sprite
  // Neither colour has an initialiser here, so both start with whatever engine::Color itself
  // starts with.
  engine::Color TierColour;
  bool TierShouldShine = false;
  engine::Color TierTextColour;
  static constexpr auto Members() {
    return MemberTable(Field("TierBackground", &ItemTierUISettings::TierBackground),
                       Field("TierColour", &ItemTierUISettings::TierColour),
                       Field("TierShouldShine", &ItemTierUISettings::TierShouldShine),
                       Field("TierTextColour", &ItemTierUISettings::TierTextColour));
  }
};

}  // namespace Quenzo
