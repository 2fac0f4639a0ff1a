#pragma once
#include "config/ResourceQuantityData.h"

namespace Quenzo {

// The one path of the rewards the battle and the level hand out (pickups, sold loot, the
// level's coins): the economy's store implements it and registers `Service<RewardGrants>`,
// so the level and the screens need not see the economy.
class RewardGrants {
 public:
  virtual ~RewardGrants() = default;
  // Grants one reward; with `show` a currency reward also plays its counter's fly-in. The
  // caller's own commit saves it (a battle's, a screen's).
  virtual void ProcessItem(const ResourceQuantityData& data, bool show) = 0;
};

}  // namespace Quenzo
