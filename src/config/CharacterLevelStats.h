#pragma once
#include <string>

#include "config/ConfigJson.h"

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
};

void from_json(const nlohmann::json& j, CharacterLevelStats& s);
void to_json(nlohmann::ordered_json& j, const CharacterLevelStats& s);

}  // namespace Quenzo
