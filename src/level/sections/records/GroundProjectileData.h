/*
 * Record of one projectile lying on the ground: its ID, level, pose and collected state.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class Projectile;

struct GroundProjectileData {
  std::optional<std::string> ProjectileID;
  // Starts at 1, so a level of the wrong form in the text leaves 1 and not 0.
  int ProjectileLevel = 1;
  engine::Vector3 Position, Rotation;
  // The saved list replaces the generated one in MergeSnapshot, which carries this flag into a
  // resumed level.
  bool IsCollected = false;
  GroundProjectileData() = default;
  explicit GroundProjectileData(const Projectile* live);
  static constexpr auto Members() {
    using R = GroundProjectileData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("ProjectileID", &R::ProjectileID),
        ObjectRecords::F<R>("ProjectileLevel", &R::ProjectileLevel), ObjectRecords::F<R>("Position", &R::Position),
        ObjectRecords::F<R>("Rotation", &R::Rotation), ObjectRecords::F<R>("IsCollected", &R::IsCollected, true));
  }
};

}  // namespace Quenzo
