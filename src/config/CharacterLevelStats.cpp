/*
 * Writes one level row as a JSON object, with keys in the same order as the Members table.
 */
#include "config/CharacterLevelStats.h"

#include "config/ConfigJsonTree.h"
#include "config/ConfigMembers.h"

namespace Quenzo {

void to_json(nlohmann::ordered_json& j, const CharacterLevelStats& s) {
  // Starting from a new object discards anything j held; ordered_json then keeps the keys in
  // assignment order.
  j = nlohmann::ordered_json::object();
  j["Health"] = s.Health;
  j["Attack"] = s.Attack;
  j["AbilityID"] = s.AbilityID;
  j["AbilityQuantity"] = s.AbilityQuantity;
  j["UpgradeCost"] = s.UpgradeCost;
  j["PercentIncreaseFromLevel2"] = s.PercentIncreaseFromLevel2;
  j["XPRequiredForLevel"] = s.XPRequiredForLevel;
}

}  // namespace Quenzo
