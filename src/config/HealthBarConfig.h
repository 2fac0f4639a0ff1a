#pragma once
#include <memory>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "config/EnemyConfig.h"
#include "engine/core/Templates.h"

namespace Quenzo {

// The health-bar templates of damageables, by bar kind.
class HealthBarConfig : public ConfigAsset {
 public:
  engine::TemplateRef _standardHealthBar;
  engine::TemplateRef _standardShieldHealthBar;
  engine::TemplateRef _bossStandardHealthBar;
  engine::TemplateRef _bossShieldHealthBar;

  // The standard bar for every kind without a bar of its own.
  const engine::TemplateRef& GetHealthBarUIFromType(HealthBarType type) const;

  static std::shared_ptr<HealthBarConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(Field("_standardHealthBar", &HealthBarConfig::_standardHealthBar),
                       Field("_standardShieldHealthBar", &HealthBarConfig::_standardShieldHealthBar),
                       Field("_bossStandardHealthBar", &HealthBarConfig::_bossStandardHealthBar),
                       Field("_bossShieldHealthBar", &HealthBarConfig::_bossShieldHealthBar));
  }
};

}  // namespace Quenzo
