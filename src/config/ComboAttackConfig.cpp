#include "config/ComboAttackConfig.h"

namespace Quenzo {

std::shared_ptr<ComboAttackConfig> ComboAttackConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<ComboAttackConfig>();
  using namespace ConfigJson;
  Get(j, "ComboActivationRequirement", config->ComboActivationRequirement);
  Get(j, "AttackEveryNumberOfCombo", config->AttackEveryNumberOfCombo);
  Get(j, "PercentageOfDamageToDeal", config->PercentageOfDamageToDeal);
  Get(j, "PercentageOfDamageToDealEnemies", config->PercentageOfDamageToDealEnemies);
  return config;
}

}  // namespace Quenzo
