/*
 * Looks up the price of the next super revive in a configured list.
 */
#include "config/MonetizationConfig.h"

#include <algorithm>

#include "config/ConfigMembers.h"
#include "engine/core/Log.h"

namespace Quenzo {

int MonetizationConfig::GetSuperReviveCost(int timesRevived) const {
  if (SuperReviveCosts.empty()) {
    engine::Log::Error("[MonetizationConfig] No super revive costs set up");
    return 0;
  }
  int last = static_cast<int>(SuperReviveCosts.size()) - 1;
  // With three prices, counts 0, 1 and 2 take their own and 5 takes the third. The empty check
  // above keeps the clamp range valid.
  return SuperReviveCosts[std::clamp(timesRevived, 0, last)];
}

std::shared_ptr<MonetizationConfig> MonetizationConfig::FromJson(const nlohmann::json& j) {
  return ConfigJson::ReadRecord<MonetizationConfig>(j);
}

}  // namespace Quenzo
