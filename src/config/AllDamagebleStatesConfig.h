#pragma once
#include <memory>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/DamageKinds.h"
#include "engine/core/Templates.h"

namespace Quenzo {

// One status effect kind.
struct DamagebleStateConfig {
  Quenzo::StateType StateType = Quenzo::StateType::None;
  Quenzo::DamageType DamageType = Quenzo::DamageType::Standard;
  StateDamageTickSpeed TickSpeed = StateDamageTickSpeed::OneSecond;
  engine::TemplateRef EffectPrefab;
  bool DoesDamage = true;
  DSProperties Properties;
};

void from_json(const nlohmann::json& j, DamagebleStateConfig& c);

class AllDamagebleStatesConfig : public ConfigAsset {
 public:
  std::vector<DamagebleStateConfig> AllDamageableStates;

  // First configuration of that state; null with an error line.
  const DamagebleStateConfig* GetDamagebleStateConfig(StateType stateType) const;

  static std::shared_ptr<AllDamagebleStatesConfig> FromJson(const nlohmann::json& j);
};

}  // namespace Quenzo
