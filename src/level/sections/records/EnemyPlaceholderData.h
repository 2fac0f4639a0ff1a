/*
 * Record of one EnemyPlaceholder: its pose, an enemy type and size, and the unlock part from
 * BuildableData.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/EnumNames.h"
#include "level/sections/records/BuildableData.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class EnemyPlaceholder;

enum class EnemyPlaceholderType { None = 0, Ground = 1, BrickLike = 2, Ranged = 3 };
enum class EnemyPlaceholderSize { Small = 0, Regular = 1, Large = 2 };

// The record settings write enums by name, so Ranged is stored as "Ranged" and not as 3. Changing
// a string here changes the stored form, and a new enumerator needs an entry of its own.
QUENZO_ENUM_NAMES(EnemyPlaceholderType, {{EnemyPlaceholderType::None, "None"},
                                         {EnemyPlaceholderType::Ground, "Ground"},
                                         {EnemyPlaceholderType::BrickLike, "BrickLike"},
                                         {EnemyPlaceholderType::Ranged, "Ranged"}})
QUENZO_ENUM_NAMES(EnemyPlaceholderSize, {{EnemyPlaceholderSize::Small, "Small"},
                                         {EnemyPlaceholderSize::Regular, "Regular"},
                                         {EnemyPlaceholderSize::Large, "Large"}})

class EnemyPlaceholderData : public BuildableData {
 public:
  engine::Vector3 LocalPosition, LocalRotation;
  EnemyPlaceholderType EnemyType = EnemyPlaceholderType::None;
  // Small is also the starting value, so an unset size cannot be told from a chosen Small;
  // EnemyType has None for that.
  EnemyPlaceholderSize EnemySize = EnemyPlaceholderSize::Small;
  bool TakeOwnershipOfDamageablesAbove = false;
  EnemyPlaceholderData() = default;
  explicit EnemyPlaceholderData(const EnemyPlaceholder* live);
  static constexpr auto Members() {
    using R = EnemyPlaceholderData;
    // The list of these records is not save-overwritable, so MergeSnapshot keeps the generated
    // placeholders even though the inherited table marks some of their fields.
    return ClientServerShared::OwnThenBase(
        ObjectRecords::Table(
            ObjectRecords::F<R>("LocalPosition", &R::LocalPosition),
            ObjectRecords::F<R>("LocalRotation", &R::LocalRotation), ObjectRecords::F<R>("EnemyType", &R::EnemyType),
            ObjectRecords::F<R>("EnemySize", &R::EnemySize),
            ObjectRecords::F<R>("TakeOwnershipOfDamageablesAbove", &R::TakeOwnershipOfDamageablesAbove)),
        BaseMembers<R>());
  }
};

}  // namespace Quenzo
