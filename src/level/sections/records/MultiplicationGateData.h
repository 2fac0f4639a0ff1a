/*
 * Describes one multiplication gate as plain values. A record is either default-made and then
 * filled through the key table, or built from a live gate. The table pairs every stored value with
 * its text key, and no entry is marked as state taken from a save.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class MultiplicationGate;

class MultiplicationGateData {
 public:
  engine::Vector3 Position;
  // All four parts are zero, which is not the identity rotation, so code that needs a real turn
  // must set this first.
  engine::Quaternion Rotation{0, 0, 0, 0};
  // No value is distinct from an empty string here, as it is for the custom text below.
  std::optional<std::string> ProjectileToSpawnUniqueID;
  int ProjectileToSpawnLevel = 1;
  // The defaults are plain zeros, not neutral factors: an unset amount or clone size multiplier
  // reads 0 rather than 1.
  int MultiplicationAmount = 0;
  engine::Color Color{0, 0, 0, 0};
  engine::Vector2 Size;
  float LaunchAngleMaxWidth = 0;
  float ForceOncePhysicsAdded = 0;
  float SizeMultiplierOnceCloned = 0;
  bool SetTextToMultiplicationAmount = false;
  bool AddPhysicsToProjectilesOnceMultiplied = false;
  bool LaunchInBursts = false;
  std::optional<std::string> CustomTextString;
  MultiplicationGateData() = default;
  explicit MultiplicationGateData(const MultiplicationGate* live);
  static constexpr auto Members() {
    using R = MultiplicationGateData;
    // A new member needs its own entry here, or it has no key in the table.
    return ObjectRecords::Table(
        ObjectRecords::F<R>("Position", &R::Position), ObjectRecords::F<R>("Rotation", &R::Rotation),
        ObjectRecords::F<R>("ProjectileToSpawnUniqueID", &R::ProjectileToSpawnUniqueID),
        ObjectRecords::F<R>("ProjectileToSpawnLevel", &R::ProjectileToSpawnLevel),
        ObjectRecords::F<R>("MultiplicationAmount", &R::MultiplicationAmount), ObjectRecords::F<R>("Color", &R::Color),
        ObjectRecords::F<R>("Size", &R::Size), ObjectRecords::F<R>("LaunchAngleMaxWidth", &R::LaunchAngleMaxWidth),
        ObjectRecords::F<R>("ForceOncePhysicsAdded", &R::ForceOncePhysicsAdded),
        ObjectRecords::F<R>("SizeMultiplierOnceCloned", &R::SizeMultiplierOnceCloned),
        ObjectRecords::F<R>("SetTextToMultiplicationAmount", &R::SetTextToMultiplicationAmount),
        ObjectRecords::F<R>("AddPhysicsToProjectilesOnceMultiplied", &R::AddPhysicsToProjectilesOnceMultiplied),
        ObjectRecords::F<R>("LaunchInBursts", &R::LaunchInBursts),
        ObjectRecords::F<R>("CustomTextString", &R::CustomTextString));
  }
};

}  // namespace Quenzo
