/*
 * Describes each status effect as a plain record and keeps the records in one list that is
 * searched by state type. Both types expose a Members table, so the list and its elements can be
 * read as nested records.
 */
#pragma once
#include <memory>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "config/DamageKinds.h"
#include "engine/core/Templates.h"

namespace Quenzo {

// One status effect kind.
struct DamagebleStateConfig {
  // The type is qualified because the member has the same name and would otherwise hide it inside
  // the struct. DamageType below needs this too.
  Quenzo::StateType StateType = Quenzo::StateType::None;
  Quenzo::DamageType DamageType = Quenzo::DamageType::Standard;
  StateDamageTickSpeed TickSpeed = StateDamageTickSpeed::OneSecond;
  engine::TemplateRef EffectPrefab;
  bool DoesDamage = true;
  DSProperties Properties;
  static constexpr auto Members() {
    return MemberTable(
        Field("StateType", &DamagebleStateConfig::StateType), Field("DamageType", &DamagebleStateConfig::DamageType),
        Field("TickSpeed", &DamagebleStateConfig::TickSpeed),
        Field("EffectPrefab", &DamagebleStateConfig::EffectPrefab),
        Field("DoesDamage", &DamagebleStateConfig::DoesDamage), Field("Properties", &DamagebleStateConfig::Properties));
  }
};

class AllDamagebleStatesConfig : public ConfigAsset {
 public:
  // Nothing here enforces one entry per state; with duplicates, the earlier entry wins.
  std::vector<DamagebleStateConfig> AllDamageableStates;

  // First configuration of that state; null with an error line.
  const DamagebleStateConfig* GetDamagebleStateConfig(StateType stateType) const;

  static std::shared_ptr<AllDamagebleStatesConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(Field("AllDamageableStates", &AllDamagebleStatesConfig::AllDamageableStates));
  }
};

}  // namespace Quenzo
