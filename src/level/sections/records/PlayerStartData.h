/*
 * Stores where a player start stands and how it is turned, with an optional id, and lists the keys
 * for them.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class PlayerStart;

class PlayerStartData {
 public:
  // May hold no value, so check before reading it.
  std::optional<std::string> ID;
  engine::Vector3 Position, Rotation;
  PlayerStartData() = default;
  explicit PlayerStartData(const PlayerStart* live);
  static constexpr auto Members() {
    using R = PlayerStartData;
    return ObjectRecords::Table(ObjectRecords::F<R>("ID", &R::ID), ObjectRecords::F<R>("Position", &R::Position),
                                ObjectRecords::F<R>("Rotation", &R::Rotation));
  }
};

}  // namespace Quenzo
