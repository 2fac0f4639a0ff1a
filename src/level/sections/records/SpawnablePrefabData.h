/*
 * Stores a spawnable prefab's optional id and its position, rotation and scale, with one key for
 * each.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class SpawnablePrefab;

class SpawnablePrefabData {
 public:
  std::optional<std::string> ID;
  engine::Vector3 Position, Rotation, Scale;
  SpawnablePrefabData() = default;
  explicit SpawnablePrefabData(const SpawnablePrefab* live);
  static constexpr auto Members() {
    using R = SpawnablePrefabData;
    // None of these entries is marked as save state, so the whole record counts as placed setup.
    return ObjectRecords::Table(ObjectRecords::F<R>("ID", &R::ID), ObjectRecords::F<R>("Position", &R::Position),
                                ObjectRecords::F<R>("Rotation", &R::Rotation), ObjectRecords::F<R>("Scale", &R::Scale));
  }
};

}  // namespace Quenzo
