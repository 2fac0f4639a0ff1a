#pragma once
#include <string>

#include "config/ConfigRecord.h"

namespace Quenzo {

// One row of a character-level table; row L - 1 belongs to character level L.
struct CharacterLevelStats {
  int Health = 0;
  int Attack = 0;
  // Ability granted on reaching this level; empty for none.
  std::string AbilityID;
  int AbilityQuantity = 0;
  // Soft-currency price of levelling up to this level on the level-up screen.
  int UpgradeCost = 0;
  int PercentIncreaseFromLevel2 = 0;
  // Experience needed for this level beyond the previous levels' total.
  int XPRequiredForLevel = 0;
  static constexpr auto Members() {
    return MemberTable(Field("Health", &CharacterLevelStats::Health), Field("Attack", &CharacterLevelStats::Attack),
                       Field("AbilityID", &CharacterLevelStats::AbilityID),
                       Field("AbilityQuantity", &CharacterLevelStats::AbilityQuantity),
                       Field("UpgradeCost", &CharacterLevelStats::UpgradeCost),
                       Field("PercentIncreaseFromLevel2", &CharacterLevelStats::PercentIncreaseFromLevel2),
                       Field("XPRequiredForLevel", &CharacterLevelStats::XPRequiredForLevel));
  }
};

void to_json(nlohmann::ordered_json& j, const CharacterLevelStats& s);

}  // namespace Quenzo
