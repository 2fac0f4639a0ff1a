/*
 * Stores an upgrade trader's place and trade value together with its progress. The key table lists
 * setup first and then the three values that a resumed level takes from its save.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class SkillUpgradeTrader;

class SkillUpgradeTraderData {
 public:
  float ResourceTradeValuePercentage = 0;
  engine::Vector3 Position, Rotation;
  bool TraderUnlocked = false;
  bool RVClaimed = false;
  // Starts at 0, so a default record offers no upgrades until a value is set.
  int UpgradesRemaining = 0;
  SkillUpgradeTraderData() = default;
  explicit SkillUpgradeTraderData(const SkillUpgradeTrader* live);
  static constexpr auto Members() {
    using R = SkillUpgradeTraderData;
    // The trailing true marks save state; a new progress value without it would not be carried
    // over on resume.
    return ObjectRecords::Table(ObjectRecords::F<R>("ResourceTradeValuePercentage", &R::ResourceTradeValuePercentage),
                                ObjectRecords::F<R>("Position", &R::Position),
                                ObjectRecords::F<R>("Rotation", &R::Rotation),
                                ObjectRecords::F<R>("TraderUnlocked", &R::TraderUnlocked, true),
                                ObjectRecords::F<R>("RVClaimed", &R::RVClaimed, true),
                                ObjectRecords::F<R>("UpgradesRemaining", &R::UpgradesRemaining, true));
  }
};

}  // namespace Quenzo
