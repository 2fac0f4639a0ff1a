/*
 * Record of one GiftPlinth: its pose and whether everything on it was collected.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class GiftPlinth;

class GiftPlinthData {
 public:
  engine::Vector3 LocalPosition, LocalRotation;
  // One flag covers the whole plinth; the record has no place for a partly emptied one.
  bool AllCollected = false;
  GiftPlinthData() = default;
  explicit GiftPlinthData(const GiftPlinth* live);
  static constexpr auto Members() {
    using R = GiftPlinthData;
    return ObjectRecords::Table(ObjectRecords::F<R>("LocalPosition", &R::LocalPosition),
                                ObjectRecords::F<R>("LocalRotation", &R::LocalRotation),
                                ObjectRecords::F<R>("AllCollected", &R::AllCollected, true));
  }
};

}  // namespace Quenzo
