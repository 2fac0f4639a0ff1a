/*
 * Record of one AbilityAssignChest: its ability ID, pose and opened state, listed in Members() in
 * the order they are written.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class AbilityAssignChest;

class AbilityAssignChestData {
 public:
  // Optional, so an unset ID stays distinct from an empty one.
  std::optional<std::string> AbilityToAssignID;
  engine::Vector3 Position, Rotation;
  bool Opened = false;
  AbilityAssignChestData() = default;
  explicit AbilityAssignChestData(const AbilityAssignChest* live);
  static constexpr auto Members() {
    using R = AbilityAssignChestData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("AbilityToAssignID", &R::AbilityToAssignID), ObjectRecords::F<R>("Position", &R::Position),
        ObjectRecords::F<R>("Rotation", &R::Rotation), ObjectRecords::F<R>("Opened", &R::Opened, true));
  }
};

}  // namespace Quenzo
