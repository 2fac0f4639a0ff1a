/*
 * Record of one CastleWallDoor: its ID, pose and open state, with the table that names each field.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class CastleWallDoor;

class CastleWallDoorData {
 public:
  std::optional<std::string> ID;
  engine::Vector3 Position, Rotation;
  // Closed by default. MergeSnapshot takes the whole saved door list, so the pose comes from the
  // save together with this state.
  bool DoorOpen = false;
  CastleWallDoorData() = default;
  explicit CastleWallDoorData(const CastleWallDoor* live);
  static constexpr auto Members() {
    using R = CastleWallDoorData;
    return ObjectRecords::Table(ObjectRecords::F<R>("ID", &R::ID), ObjectRecords::F<R>("Position", &R::Position),
                                ObjectRecords::F<R>("Rotation", &R::Rotation),
                                ObjectRecords::F<R>("DoorOpen", &R::DoorOpen, true));
  }
};

}  // namespace Quenzo
