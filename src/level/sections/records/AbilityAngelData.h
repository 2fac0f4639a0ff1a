/*
 * Record of one AbilityAngel: its pose and whether its ability was granted, with the table it is
 * read and written by.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class AbilityAngel;

class AbilityAngelData {
 public:
  engine::Vector3 Position, Rotation;
  // The one field here marked save-overwritable; the pose is not.
  bool AbilityGranted = false;
  AbilityAngelData() = default;
  explicit AbilityAngelData(const AbilityAngel* live);
  static constexpr auto Members() {
    using R = AbilityAngelData;
    return ObjectRecords::Table(ObjectRecords::F<R>("Position", &R::Position),
                                ObjectRecords::F<R>("Rotation", &R::Rotation),
                                ObjectRecords::F<R>("AbilityGranted", &R::AbilityGranted, true));
  }
};

}  // namespace Quenzo
