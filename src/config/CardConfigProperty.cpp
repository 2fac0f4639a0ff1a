/*
 * Fills card properties and upgrade requirements from JSON, field by field.
 */
#include "config/CardConfigProperty.h"

namespace Quenzo {

void from_json(const nlohmann::json& j, CardConfigProperty& p) {
  using namespace ConfigJson;
  Get(j, "PropertyType", p.PropertyType);
  Get(j, "ValuesPerLevel", p.ValuesPerLevel);
  Get(j, "DontShowPropertyToPlayer", p.DontShowPropertyToPlayer);
}

void from_json(const nlohmann::json& j, CardRequirementParameters& p) {
  using namespace ConfigJson;
  // Without this field the pair keeps what p already holds, which in a fresh object is the default
  // cost table.
  if (Has(j, "UpgradeCostsPerLevel")) {
    const auto& pair = j.at("UpgradeCostsPerLevel");
    if (!pair.is_array() || pair.size() != 2)
      throw FieldError("field 'UpgradeCostsPerLevel': expected [[booster cards...], [soft currency...]]");
    // Get reads by field name, so the two array elements are wrapped in an object with named
    // fields.
    Json holder = {{"first", pair[0]}, {"second", pair[1]}};
    Get(holder, "first", p.UpgradeCostsPerLevel.first);
    Get(holder, "second", p.UpgradeCostsPerLevel.second);
  }
  Get(j, "AvailableFromQuest", p.AvailableFromQuest);
  Get(j, "UnlockedAtQuestLevel", p.UnlockedAtQuestLevel);
  Get(j, "QuestLevelUnlocked", p.QuestLevelUnlocked);
}

}  // namespace Quenzo
