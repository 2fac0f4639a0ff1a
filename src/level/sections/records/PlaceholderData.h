/*
 * Stores a placeholder's type and its local position and rotation, with the table that names all
 * three for text.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "config/SpawnablePrefabEntry.h"
#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class Placeholder;

class PlaceholderData {
 public:
  // An unset record stays None, so a reader can tell it from one that was given a type.
  PlaceholderType Type = PlaceholderType::None;
  engine::Vector3 LocalPosition, LocalRotation;
  PlaceholderData() = default;
  explicit PlaceholderData(const Placeholder* live);
  static constexpr auto Members() {
    using R = PlaceholderData;
    return ObjectRecords::Table(ObjectRecords::F<R>("Type", &R::Type),
                                ObjectRecords::F<R>("LocalPosition", &R::LocalPosition),
                                ObjectRecords::F<R>("LocalRotation", &R::LocalRotation));
  }
};

}  // namespace Quenzo
