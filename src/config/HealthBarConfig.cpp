/*
 * Picks a health-bar template by bar kind, from templates loaded through the member table.
 */
#include "config/HealthBarConfig.h"

#include "config/ConfigMembers.h"

namespace Quenzo {

const engine::TemplateRef& HealthBarConfig::GetHealthBarUIFromType(HealthBarType type) const {
  // Every branch returns a reference to a field of this object, so the result is valid only while
  // the configuration lives.
  switch (type) {
    case HealthBarType::StandardShield:
      return _standardShieldHealthBar;
    case HealthBarType::Boss:
      return _bossStandardHealthBar;
    case HealthBarType::BossShield:
      return _bossShieldHealthBar;
    default:
      return _standardHealthBar;
  }
}

std::shared_ptr<HealthBarConfig> HealthBarConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<HealthBarConfig>(j);
}

}  // namespace Quenzo
