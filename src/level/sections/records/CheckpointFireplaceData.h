/*
 * Record of one CheckpointFireplace: its pose, its number and whether it is active.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class CheckpointFireplace;

class CheckpointFireplaceData {
 public:
  engine::Vector3 Position, Rotation;
  // Members() marks this save-overwritable but not CheckpointNumber. MergeSnapshot still takes the
  // number from the save, because it replaces the fireplace list as a whole.
  bool CheckpointActive = false;
  int CheckpointNumber = 0;
  CheckpointFireplaceData() = default;
  explicit CheckpointFireplaceData(const CheckpointFireplace* live);
  static constexpr auto Members() {
    using R = CheckpointFireplaceData;
    return ObjectRecords::Table(ObjectRecords::F<R>("Position", &R::Position),
                                ObjectRecords::F<R>("Rotation", &R::Rotation),
                                ObjectRecords::F<R>("CheckpointActive", &R::CheckpointActive, true),
                                ObjectRecords::F<R>("CheckpointNumber", &R::CheckpointNumber));
  }
};

}  // namespace Quenzo
