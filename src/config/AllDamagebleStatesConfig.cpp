/*
 * Searches the status effect configurations by state type and reads the list from JSON.
 */
#include "config/AllDamagebleStatesConfig.h"

#include "config/ConfigMembers.h"
#include "engine/core/Log.h"

namespace Quenzo {

const DamagebleStateConfig* AllDamagebleStatesConfig::GetDamagebleStateConfig(StateType stateType) const {
  for (const auto& config : AllDamageableStates)
    if (config.StateType == stateType) return &config;
  engine::Log::Error("Could not find state config for the type " + EnumName(stateType));
  return nullptr;
}

std::shared_ptr<AllDamagebleStatesConfig> AllDamagebleStatesConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<AllDamagebleStatesConfig>(j);
}

}  // namespace Quenzo
