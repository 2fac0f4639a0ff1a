#include "config/MonetizationConfig.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Quenzo {

int MonetizationConfig::GetSuperReviveCost(int timesRevived) const {
  if (SuperReviveCosts.empty()) {
    engine::Log::Error("[MonetizationConfig] No super revive costs set up");
    return 0;
  }
  int last = static_cast<int>(SuperReviveCosts.size()) - 1;
  return SuperReviveCosts[std::clamp(timesRevived, 0, last)];
}

std::shared_ptr<MonetizationConfig> MonetizationConfig::FromJson(const nlohmann::json& j) {
  auto config = std::make_shared<MonetizationConfig>();
  ConfigJson::Get(j, "SuperReviveCosts", config->SuperReviveCosts);
  return config;
}

}  // namespace Quenzo
