/*
 * Record of one GiftBox: its pose, its claimed state and an optional list of store IDs.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class GiftBox;

class GiftBoxData {
 public:
  // Unset and empty are different states: no list at all, or a list with nothing in it.
  std::optional<std::vector<std::string>> CustomStoreIDs;
  engine::Vector3 LocalPosition, LocalRotation;
  bool Claimed = false;
  // Kept apart from CustomStoreIDs, so the list can be present while this is false.
  bool UseCustomItems = false;
  GiftBoxData() = default;
  explicit GiftBoxData(const GiftBox* live);
  static constexpr auto Members() {
    using R = GiftBoxData;
    return ObjectRecords::Table(ObjectRecords::F<R>("CustomStoreIDs", &R::CustomStoreIDs),
                                ObjectRecords::F<R>("LocalPosition", &R::LocalPosition),
                                ObjectRecords::F<R>("LocalRotation", &R::LocalRotation),
                                ObjectRecords::F<R>("Claimed", &R::Claimed, true),
                                ObjectRecords::F<R>("UseCustomItems", &R::UseCustomItems));
  }
};

}  // namespace Quenzo
