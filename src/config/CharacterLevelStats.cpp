#include "config/CharacterLevelStats.h"

namespace Quenzo {

void from_json(const nlohmann::json& j, CharacterLevelStats& s) {
  using namespace ConfigJson;
  Get(j, "Health", s.Health);
  Get(j, "Attack", s.Attack);
  Get(j, "AbilityID", s.AbilityID);
  Get(j, "AbilityQuantity", s.AbilityQuantity);
  Get(j, "UpgradeCost", s.UpgradeCost);
  Get(j, "PercentIncreaseFromLevel2", s.PercentIncreaseFromLevel2);
  Get(j, "XPRequiredForLevel", s.XPRequiredForLevel);
}

void to_json(nlohmann::ordered_json& j, const CharacterLevelStats& s) {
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
