#pragma once
#include <memory>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"

namespace Quenzo {

// Tuning of the combo strikes that start after many ball hits in one turn.
class ComboAttackConfig : public ConfigAsset {
 public:
  int ComboActivationRequirement = 300;  // ball hits in one turn before combos start
  int AttackEveryNumberOfCombo = 50;     // hits between combo strikes
  // Share of a target's starting health dealt by one strike.
  float PercentageOfDamageToDeal = 0.5f;
  float PercentageOfDamageToDealEnemies = 0.5f;

  static std::shared_ptr<ComboAttackConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(Field("ComboActivationRequirement", &ComboAttackConfig::ComboActivationRequirement),
                       Field("AttackEveryNumberOfCombo", &ComboAttackConfig::AttackEveryNumberOfCombo),
                       Field("PercentageOfDamageToDeal", &ComboAttackConfig::PercentageOfDamageToDeal),
                       Field("PercentageOfDamageToDealEnemies", &ComboAttackConfig::PercentageOfDamageToDealEnemies));
  }
};

}  // namespace Quenzo
