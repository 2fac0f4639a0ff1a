/*
 * Record of one GenericBuildable: an ID and a pose on top of BuildableData, which carries the
 * needs and progress.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/BuildableData.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class GenericBuildable;

class GenericBuildableData : public BuildableData {
 public:
  std::optional<std::string> ID;
  engine::Vector3 Position, Rotation;
  GenericBuildableData() = default;
  explicit GenericBuildableData(const GenericBuildable* live, bool playing = true);
  static constexpr auto Members() {
    using R = GenericBuildableData;
    // Own fields come first, then the five inherited ones; a field left out of the table would be
    // neither read nor written.
    return ClientServerShared::OwnThenBase(
        ObjectRecords::Table(ObjectRecords::F<R>("ID", &R::ID), ObjectRecords::F<R>("Position", &R::Position),
                             ObjectRecords::F<R>("Rotation", &R::Rotation)),
        BaseMembers<R>());
  }
};

}  // namespace Quenzo
