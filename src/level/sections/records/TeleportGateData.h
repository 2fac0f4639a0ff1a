/*
 * Describes a teleport gate: where it stands, where it can lead and what part it plays in level
 * progress. Two enums hold the kind of teleport and the kind of progression, and each has a name
 * table beside it. The record's key table covers both enums along with the plain values.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/EnumNames.h"
#include "level/sections/records/ObjectRecordBase.h"

namespace Quenzo {

class TeleportGate;

// Every enumerator has a row in the name table below, so a new one needs a row as well.
enum class TeleportGateTeleportType { Level = 0, Overworld = 1, Checkpoint = 2 };
// Checkpoint is 3 here but 2 in the teleport type, so numbers must not be carried from one enum to
// the other.
enum class TeleportGateProgressionType { None = 0, LevelStart = 1, LevelEnd = 2, Checkpoint = 3 };

QUENZO_ENUM_NAMES(TeleportGateTeleportType, {{TeleportGateTeleportType::Level, "Level"},
                                             {TeleportGateTeleportType::Overworld, "Overworld"},
                                             {TeleportGateTeleportType::Checkpoint, "Checkpoint"}})
QUENZO_ENUM_NAMES(TeleportGateProgressionType, {{TeleportGateProgressionType::None, "None"},
                                                {TeleportGateProgressionType::LevelStart, "LevelStart"},
                                                {TeleportGateProgressionType::LevelEnd, "LevelEnd"},
                                                {TeleportGateProgressionType::Checkpoint, "Checkpoint"}})

class TeleportGateData {
 public:
  std::optional<std::string> ID;
  bool IsLevelEntranceGate = false;
  bool IsLevelExitGate = false;
  engine::Vector3 Position, Rotation;
  TeleportGateTeleportType TeleportType = TeleportGateTeleportType::Level;
  // This and the other optional members may hold no value; for LinkedLevelIDs that differs from a
  // list with no levels in it.
  std::optional<std::string> PositionMarkerID;
  std::optional<std::vector<std::string>> LinkedLevelIDs;
  std::optional<std::string> QuestConfigID;
  // None is the default, independent of the entrance and exit flags above, which are stored as
  // separate values.
  TeleportGateProgressionType ProgressionType = TeleportGateProgressionType::None;
  bool HideByDefault = false;
  TeleportGateData() = default;
  explicit TeleportGateData(const TeleportGate* live);
  static constexpr auto Members() {
    using R = TeleportGateData;
    return ObjectRecords::Table(
        ObjectRecords::F<R>("ID", &R::ID), ObjectRecords::F<R>("IsLevelEntranceGate", &R::IsLevelEntranceGate),
        ObjectRecords::F<R>("IsLevelExitGate", &R::IsLevelExitGate), ObjectRecords::F<R>("Position", &R::Position),
        ObjectRecords::F<R>("Rotation", &R::Rotation), ObjectRecords::F<R>("TeleportType", &R::TeleportType),
        ObjectRecords::F<R>("PositionMarkerID", &R::PositionMarkerID),
        ObjectRecords::F<R>("LinkedLevelIDs", &R::LinkedLevelIDs),
        ObjectRecords::F<R>("QuestConfigID", &R::QuestConfigID),
        ObjectRecords::F<R>("ProgressionType", &R::ProgressionType),
        ObjectRecords::F<R>("HideByDefault", &R::HideByDefault));
  }
};

}  // namespace Quenzo
