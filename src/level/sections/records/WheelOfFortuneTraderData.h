/*
 * Describes a wheel of fortune trader and its prizes. Each prize pairs an optional resource
 * quantity with a tier and has its own key table, which the trader's table reaches through the
 * reward list. The spin values are marked as save state, while place and prizes are not.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/ResourceQuantityData.h"
#include "engine/core/Math.h"
#include "foundation/EnumNames.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class WheelOfFortuneTrader;

// The values rise from worst to best, and each tier has a name row below that must be kept in
// step.
enum class RewardTier { Bad = 0, Mid = 1, Great = 2, Best = 3 };

QUENZO_ENUM_NAMES(RewardTier, {{RewardTier::Bad, "Bad"},
                               {RewardTier::Mid, "Mid"},
                               {RewardTier::Great, "Great"},
                               {RewardTier::Best, "Best"}})

// One prize of a wheel of fortune.
struct WheelRewardEntry {
  // The member has the same name as its type, so the type is spelled with its namespace to keep
  // the two apart inside this struct.
  std::optional<Quenzo::ResourceQuantityData> ResourceQuantityData;
  RewardTier Tier = RewardTier::Bad;
  static constexpr auto Members() {
    using R = WheelRewardEntry;
    return ObjectRecords::Table(ObjectRecords::F<R>("ResourceQuantityData", &R::ResourceQuantityData),
                                ObjectRecords::F<R>("Tier", &R::Tier));
  }
};

class WheelOfFortuneTraderData {
 public:
  engine::Vector3 Position, Rotation;
  bool MadeFreeSpin = false;
  int RVSpinsCount = 0;
  // No list and an empty list of prizes are separate states.
  std::optional<std::vector<WheelRewardEntry>> Rewards;
  WheelOfFortuneTraderData() = default;
  explicit WheelOfFortuneTraderData(const WheelOfFortuneTrader* live);
  static constexpr auto Members() {
    using R = WheelOfFortuneTraderData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("Position", &R::Position), ObjectRecords::F<R>("Rotation", &R::Rotation),
        ObjectRecords::F<R>("MadeFreeSpin", &R::MadeFreeSpin, true),
        ObjectRecords::F<R>("RVSpinsCount", &R::RVSpinsCount, true), ObjectRecords::F<R>("Rewards", &R::Rewards));
  }
};

}  // namespace Quenzo
