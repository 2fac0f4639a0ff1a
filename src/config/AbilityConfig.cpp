#include "config/AbilityConfig.h"

namespace Quenzo {

void AbilityConfig::Read(const nlohmann::json& j) {
  ItemConfig::Read(j);
  using namespace ConfigJson;
  Get(j, "HardCurrencyCost", HardCurrencyCost);
  Get(j, "HasCooldown", HasCooldown);
  Get(j, "CoolDownTime", CoolDownTime);
  Get(j, "AbilityVideoClip", AbilityVideoClip);
}

}  // namespace Quenzo
