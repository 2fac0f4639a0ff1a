/*
 * Record of one Breakable: its own fields plus the unlock requirements and progress it inherits
 * from BuildableData.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/BuildableData.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class Breakable;

class BreakableData : public BuildableData {
 public:
  std::optional<std::string> ID;
  engine::Vector3 LocalPosition, LocalRotation;
  bool IsBroken = false;
  std::optional<std::string> WorldResourceID;
  BreakableData() = default;
  explicit BreakableData(const Breakable* live);
  // Hides BuildableData::Members(), which would list only the base part.
  static constexpr auto Members() {
    using R = BreakableData;
    // The base table is built for R, so both halves describe the same record type. Inherited
    // fields follow the own ones, which puts BuildableIsBuilt last.
    return ClientServerShared::OwnThenBase(
        ObjectRecords::Table(ObjectRecords::F<R>("ID", &R::ID), ObjectRecords::F<R>("LocalPosition", &R::LocalPosition),
                             ObjectRecords::F<R>("LocalRotation", &R::LocalRotation),
                             ObjectRecords::F<R>("IsBroken", &R::IsBroken, true),
                             ObjectRecords::F<R>("WorldResourceID", &R::WorldResourceID)),
        BaseMembers<R>());
  }
};

}  // namespace Quenzo
