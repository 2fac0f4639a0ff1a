#include "config/AllDamagebleStatesConfig.h"

#include "engine/core/Log.h"

namespace Quenzo {

void from_json(const nlohmann::json& j, DamagebleStateConfig& c) {
  using namespace ConfigJson;
  Get(j, "StateType", c.StateType);
  Get(j, "DamageType", c.DamageType);
  Get(j, "TickSpeed", c.TickSpeed);
  GetTemplate(j, "EffectPrefab", c.EffectPrefab);
  Get(j, "DoesDamage", c.DoesDamage);
  Get(j, "Properties", c.Properties);
}

const DamagebleStateConfig* AllDamagebleStatesConfig::GetDamagebleStateConfig(StateType stateType) const {
  for (const auto& config : AllDamageableStates)
    if (config.StateType == stateType) return &config;
  engine::Log::Error("Could not find state config for the type " + EnumName(stateType));
  return nullptr;
}

std::shared_ptr<AllDamagebleStatesConfig> AllDamagebleStatesConfig::FromJson(const nlohmann::json& j) {
  auto c = std::make_shared<AllDamagebleStatesConfig>();
  ConfigJson::Get(j, "AllDamageableStates", c->AllDamageableStates);
  return c;
}

}  // namespace Quenzo
