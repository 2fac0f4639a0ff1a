#pragma once
// The prize wheel's pools, one per tier, and how a wheel is filled from them: a free wheel
// of modest prizes, a bonus wheel with one of each better tier, and the check that swaps a
// prize the player cannot have yet for one they can.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "config/ItemTier.h"
#include "config/ResourceQuantityData.h"
#include "level/sections/records/WheelOfFortuneTraderData.h"

namespace Quenzo {

class ResourceConfig;

// What the check needs to know of the player: the skills offerable at the character's
// level, the abilities owned, and a drawn equipment item (of the tier asked, or its own).
struct WheelPrizeRules {
  std::vector<std::shared_ptr<ResourceConfig>> availableSkills;
  std::vector<std::shared_ptr<ResourceConfig>> ownedAbilities;
  std::function<std::shared_ptr<ResourceConfig>(const ClientServerShared::ItemTier* tier)> drawEquipment;
  // The live game's answers (catalogues and the player's save).
  static WheelPrizeRules FromGame();
};

class WheelOfFortuneConfig {
 public:
  using RewardData = WheelRewardEntry;
  static constexpr int cTotalItemsOnWheel = 8;

  std::vector<ResourceQuantityData> BestItems, GreatItems, MidItems, BadItems;

  static std::shared_ptr<WheelOfFortuneConfig> FromJson(const nlohmann::json& j);

  std::vector<RewardData> GetFreeItemsForWheel(int totalItemCount, const WheelPrizeRules& rules) const;
  // Always eight: Mid, Bad, Mid, Great, Bad, Great, Bad, Best, started at a drawn element.
  std::vector<RewardData> GetRVItemsForWheel(int totalItemCount, const WheelPrizeRules& rules) const;
  std::vector<RewardData> GetRVItemsForWheelStartingAt(int offset, const WheelPrizeRules& rules) const;
  RewardData GetRandomBadItem() const { return Draw(BadItems, RewardTier::Bad); }
  RewardData GetRandomMidItem() const { return Draw(MidItems, RewardTier::Mid); }
  RewardData GetRandomGreatItem() const { return Draw(GreatItems, RewardTier::Great); }
  RewardData GetRandomBestItem() const { return Draw(BestItems, RewardTier::Best); }
  std::vector<RewardData> ValidateWheelOfFortuneRewards(const std::vector<RewardData>& rewards,
                                                        const WheelPrizeRules& rules) const;

 private:
  static RewardData Draw(const std::vector<ResourceQuantityData>& pool, RewardTier tier);
  RewardData DrawTier(RewardTier tier) const;
};

}  // namespace Quenzo
