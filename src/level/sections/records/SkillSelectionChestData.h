/*
 * Stores a skill chest: its place, its optional skill bundles and whether the selection was made.
 * The key table separates placed setup from progress.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class SkillSelectionChest;

class SkillSelectionChestData {
 public:
  bool UseCustomSkills = false;
  // No list and an empty list are different states; keep them apart when copying.
  std::optional<std::vector<std::string>> SkillBundleIDs;
  engine::Vector3 Position, Rotation;
  bool SelectionMade = false;
  SkillSelectionChestData() = default;
  explicit SkillSelectionChestData(const SkillSelectionChest* live);
  static constexpr auto Members() {
    using R = SkillSelectionChestData;
    // Only SelectionMade passes true, so a resumed level takes that value from the save and the
    // rest stay as placed.
    return ObjectRecords::Table(
        ObjectRecords::F<R>("UseCustomSkills", &R::UseCustomSkills),
        ObjectRecords::F<R>("SkillBundleIDs", &R::SkillBundleIDs), ObjectRecords::F<R>("Position", &R::Position),
        ObjectRecords::F<R>("Rotation", &R::Rotation), ObjectRecords::F<R>("SelectionMade", &R::SelectionMade, true));
  }
};

}  // namespace Quenzo
