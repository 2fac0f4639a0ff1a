#include "config/HealthBarConfig.h"

namespace Quenzo {

const engine::TemplateRef& HealthBarConfig::GetHealthBarUIFromType(HealthBarType type) const {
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
  auto config = std::make_shared<HealthBarConfig>();
  using namespace ConfigJson;
  GetTemplate(j, "_standardHealthBar", config->_standardHealthBar);
  GetTemplate(j, "_standardShieldHealthBar", config->_standardShieldHealthBar);
  GetTemplate(j, "_bossStandardHealthBar", config->_bossStandardHealthBar);
  GetTemplate(j, "_bossShieldHealthBar", config->_bossShieldHealthBar);
  return config;
}

}  // namespace Quenzo
