#pragma once
#include <memory>
#include <vector>

#include "config/ConfigAsset.h"
#include "config/ConfigRecord.h"
#include "config/FirebaseSyncedConfig.h"

namespace Quenzo {

class MonetizationConfig : public FirebaseSyncedConfig {
 public:
  // Hard-currency price of a super revive, one per earlier super revive.
  std::vector<int> SuperReviveCosts;

  // The price for the given count of earlier revives, clamped to the list; 0 without prices.
  int GetSuperReviveCost(int timesRevived) const;

  static std::shared_ptr<MonetizationConfig> FromJson(const nlohmann::json& j);

  static constexpr auto Members() {
    return MemberTable(Field("SuperReviveCosts", &MonetizationConfig::SuperReviveCosts));
  }
};

}  // namespace Quenzo
