/*
 * Writes a hit's state parameters as a JSON object with one key per field.
 */
#include "config/DamageKinds.h"

#include "config/ConfigJsonTree.h"
#include "config/ConfigMembers.h"

namespace Quenzo {

void to_json(nlohmann::json& j, const DamageableStateParams& p) {
  j = {{"StateType", p.StateType}, {"DPS", p.DPS}, {"Duration", p.Duration}};
}

}  // namespace Quenzo
