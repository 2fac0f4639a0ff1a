/*
 * Stores a resource lying in the world, with its optional id, its place and whether it was
 * collected.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class WorldResource;

class WorldResourceData {
 public:
  std::optional<std::string> ResourceID;
  engine::Vector3 Position, Rotation;
  bool IsCollected = false;
  WorldResourceData() = default;
  explicit WorldResourceData(const WorldResource* live);
  static constexpr auto Members() {
    using R = WorldResourceData;
    // Only IsCollected is save state, so a resumed level keeps a collected resource collected
    // while its place comes from the placed record.
    return ObjectRecords::Table(
        ObjectRecords::F<R>("ResourceID", &R::ResourceID), ObjectRecords::F<R>("Position", &R::Position),
        ObjectRecords::F<R>("Rotation", &R::Rotation), ObjectRecords::F<R>("IsCollected", &R::IsCollected, true));
  }
};

}  // namespace Quenzo
