#include "config/DamageKinds.h"

namespace Quenzo {

void from_json(const nlohmann::json& j, DamageableStateParams& p) {
  ConfigJson::Get(j, "StateType", p.StateType);
  ConfigJson::Get(j, "DPS", p.DPS);
  ConfigJson::Get(j, "Duration", p.Duration);
}

void to_json(nlohmann::json& j, const DamageableStateParams& p) {
  j = {{"StateType", p.StateType}, {"DPS", p.DPS}, {"Duration", p.Duration}};
}

void from_json(const nlohmann::json& j, DSProperties& p) {
  ConfigJson::Get(j, "MovementSpeedFactor", p.MovementSpeedFactor);
  ConfigJson::Get(j, "AnimationSpeedFactor", p.AnimationSpeedFactor);
  ConfigJson::Get(j, "DamageMultiplier", p.DamageMultiplier);
  ConfigJson::Get(j, "CriticalDamageMultiplier", p.CriticalDamageMultiplier);
  ConfigJson::Get(j, "CriticalChanceMultiplier", p.CriticalChanceMultiplier);
}

}  // namespace Quenzo
