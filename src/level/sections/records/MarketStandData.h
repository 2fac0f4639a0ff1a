/*
 * Record of one MarketStand: its pose and position marker ID on top of the unlock part from
 * BuildableData.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/BuildableData.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class MarketStand;

class MarketStandData : public BuildableData {
 public:
  engine::Vector3 Position, Rotation;
  // Unset means no marker ID is recorded, which differs from an empty one.
  std::optional<std::string> PositionMarkerID;
  MarketStandData() = default;
  explicit MarketStandData(const MarketStand* live, bool playing = true);
  static constexpr auto Members() {
    using R = MarketStandData;
    // Written order is pose, marker ID, then the BuildableData fields.
    return ClientServerShared::OwnThenBase(
        ObjectRecords::Table(ObjectRecords::F<R>("Position", &R::Position),
                             ObjectRecords::F<R>("Rotation", &R::Rotation),
                             ObjectRecords::F<R>("PositionMarkerID", &R::PositionMarkerID)),
        BaseMembers<R>());
  }
};

}  // namespace Quenzo
