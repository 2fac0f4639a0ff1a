#pragma once
// The devil's offer: a pool of items with quantities and the bounds of the share of the
// character's maximum health asked for one of them.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "config/ResourceQuantityData.h"

namespace Quenzo {

struct WheelPrizeRules;

class DevilTradeOfferConfig {
 public:
  std::vector<ResourceQuantityData> DevilTradeOfferItems;
  float HealthForfeitPercentageMin = 0.2f;
  float HealthForfeitPercentageMax = 0.3f;

  static std::shared_ptr<DevilTradeOfferConfig> FromJson(const nlohmann::json& j);
  // One item the player may have now (skills unlocked, abilities owned), drawn from the
  // pool; none (logged) when nothing qualifies.
  std::optional<ResourceQuantityData> GetItemForOffer(const WheelPrizeRules& rules) const;
  float DrawHealthForfeitPercentage() const;
  // The health the trade takes: share × maximum, but never all that is left, so the trade
  // never kills.
  static float HealthForfeit(float share, float maxHealth, float health);
};

}  // namespace Quenzo
