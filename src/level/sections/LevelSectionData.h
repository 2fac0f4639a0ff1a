#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "config/BrickConfig.h"
#include "data/HeldJson.h"
#include "engine/core/Math.h"
#include "level/objects/HittableData.h"
#include "level/sections/LevelRecordSpelling.h"
#include "level/sections/SpawnableObjectsData.h"

namespace Quenzo {

class Brick;
class LevelSection;
class Level;

// The record of one brick. The fields of a brick kind of its own (BrickKinds) follow the
// common ones.
class BrickData {
 public:
  using BrickType = Quenzo::BrickType;
  using EnviromentBrickType = Quenzo::EnviromentBrickType;
  using EnviromentBrickHoleType = Quenzo::EnviromentBrickHoleType;
  using Names = LevelRecordJson::Names;
  enum class BrickHealthLevelType {
    Normal = 0,
    x2 = 1,
    x5 = 2,
    x10 = 3,
    x20 = 4,
    x40 = 5,
    x50 = 6,
    x75 = 7,
    x100 = 8,
    x200 = 9
  };

  std::optional<std::string> ID;
  BrickType Type = BrickType::Regular;
  int BrickHealthLevel = 0;  // a BrickHealthLevelType; authored records may hold any number
  int EnvBrickType = static_cast<int>(EnviromentBrickType::Solid);
  bool IsRemoveableOnComplete = false;
  EnviromentBrickHoleType EnviromentHoleType = EnviromentBrickHoleType::Hole;
  float Health = 0;
  float HealthMultiplier = 0;
  bool ForceNotRolling = false;
  int PositionX = 0, PositionY = 0, PositionZ = 0;
  int XLocalRotation = 0, YLocalRotation = 0, ZLocalRotation = 0;
  std::optional<std::vector<engine::Vector3Int>> OccupiedPositions;
  // The brick kinds' own fields, as written (BrickKinds::FieldsOf reads them).
  HeldJson KindFields;

  BrickData() = default;
  // Records a live brick; a brick that is not an environment brick recomputes its cells.
  explicit BrickData(Brick& brick);

  static const Names& HealthLevelNames();
  static const Names& EnvTypeNames();
  bool IsEnviroment() const { return Type == BrickType::Enviroment; }
  bool IsHole() const { return IsEnviroment() && EnvBrickType == static_cast<int>(EnviromentBrickType::Hole); }

  static constexpr auto Members() {
    using R = BrickData;
    using LevelRecordJson::Named;
    using LevelRecordJson::Refusing;
    return MemberTable(
        Field("ID", &R::ID), Refusing(Field("Type", &R::Type), "names no brick type"),
        Named(Field("BrickHealthLevel", &R::BrickHealthLevel), HealthLevelNames),
        Named(Field("EnvBrickType", &R::EnvBrickType).When([](const R& b) { return b.IsEnviroment(); }), EnvTypeNames,
              true),
        Field("IsRemoveableOnComplete", &R::IsRemoveableOnComplete),
        Refusing(Field("EnviromentHoleType", &R::EnviromentHoleType).When([](const R& b) { return b.IsHole(); }),
                 "names no hole type"),
        Field("Health", &R::Health), Field("HealthMultiplier", &R::HealthMultiplier),
        Field("ForceNotRolling", &R::ForceNotRolling), Field("PositionX", &R::PositionX),
        Field("PositionY", &R::PositionY), Field("PositionZ", &R::PositionZ),
        Field("XLocalRotation", &R::XLocalRotation), Field("YLocalRotation", &R::YLocalRotation),
        Field("ZLocalRotation", &R::ZLocalRotation), Field("OccupiedPositions", &R::OccupiedPositions));
  }

  nlohmann::ordered_json ToJsonValue() const;
  static BrickData FromJsonValue(const nlohmann::ordered_json& j);
  std::string ToJson() const;
  static std::shared_ptr<BrickData> FromJson(const std::string& json);
  // A copy as written and read back, so nothing the record does not keep comes along.
  BrickData Duplicate() const;
};

// The record of one enemy.
class EnemyData {
 public:
  enum class EnemyHealthLevelType { Normal = 0, x2 = 1, x4 = 2, x6 = 3, x8 = 4 };
  std::optional<std::string> ID;
  int EnemyLevel = 1;
  float Size = 1;
  int PathfindingWidthSearchSize = 0;
  engine::Vector3 GridPosition;
  engine::Vector3 Rotation;
  bool TakeOwnershipOfDamagablesAbove = false;
  bool IsStationary = false;
  bool DropsResource = false;
  int ResourceCountToDrop = 0;
  std::optional<std::string> DropResourceID;
  std::optional<std::string> FSMLocation;
  int EnemyHealthLevel = 0;

  static const LevelRecordJson::Names& HealthLevelNames();
  static constexpr auto Members() {
    using R = EnemyData;
    return MemberTable(Field("ID", &R::ID), Field("EnemyLevel", &R::EnemyLevel), Field("Size", &R::Size),
                       Field("PathfindingWidthSearchSize", &R::PathfindingWidthSearchSize),
                       Field("GridPosition", &R::GridPosition), Field("Rotation", &R::Rotation),
                       Field("TakeOwnershipOfDamagablesAbove", &R::TakeOwnershipOfDamagablesAbove),
                       Field("IsStationary", &R::IsStationary), Field("DropsResource", &R::DropsResource),
                       Field("ResourceCountToDrop", &R::ResourceCountToDrop),
                       Field("DropResourceID", &R::DropResourceID), Field("FSMLocation", &R::FSMLocation),
                       LevelRecordJson::Named(Field("EnemyHealthLevel", &R::EnemyHealthLevel), HealthLevelNames));
  }
};

// The record of one section logic.
class CustomSectionLogicData {
 public:
  std::optional<std::string> ID;
  static constexpr auto Members() { return MemberTable(Field("ID", &CustomSectionLogicData::ID)); }
};

// The record of one section.
class LevelSectionData {
 public:
  std::optional<std::string> UniqueID;
  engine::Vector2Int GridSize;
  engine::Vector3Int Position;
  bool AllowGeneratedEnemies = true;
  bool IsCutout = false;
  bool HasPathfinding = false;
  bool MovingAimingTrigger = false;
  bool IsBattle = false;
  int AimingTriggerZPosition = 3;
  int AttackPlayerZoneDepth = 3;
  int DamageableEnterSectionOffset = 1;
  SpawnableObjectsData ObjectsData;
  std::vector<Quenzo::BrickData> BrickData;
  // Shared with the bricks container of the section built from this record.
  std::vector<std::shared_ptr<Quenzo::BrickData>> EnviromentBrickData;
  std::vector<Quenzo::EnemyData> EnemyData;
  std::vector<Quenzo::CustomSectionLogicData> CustomSectionLogicData;
  std::vector<Quenzo::HittableData> HittableData;

  LevelSectionData() = default;
  // Records a live section; a null one logs and gives the defaults.
  explicit LevelSectionData(LevelSection* levelSection);

  // The first free stack level of a column, from the brick records alone.
  int GetHighestYPositionAtPoint(int x, int z) const;
  int GetHighestYPositionAtPoint(float x, float z) const;
  // The largest brick row, 0 without bricks.
  int FurthestZIndex() const;

  static constexpr auto Members() {
    using R = LevelSectionData;
    return MemberTable(
        Field("UniqueID", &R::UniqueID), Field("GridSize", &R::GridSize), Field("Position", &R::Position),
        Field("AllowGeneratedEnemies", &R::AllowGeneratedEnemies), Field("IsCutout", &R::IsCutout),
        Field("HasPathfinding", &R::HasPathfinding), Field("MovingAimingTrigger", &R::MovingAimingTrigger),
        Field("IsBattle", &R::IsBattle), Field("AimingTriggerZPosition", &R::AimingTriggerZPosition),
        Field("AttackPlayerZoneDepth", &R::AttackPlayerZoneDepth),
        Field("DamageableEnterSectionOffset", &R::DamageableEnterSectionOffset), Field("ObjectsData", &R::ObjectsData),
        Field("BrickData", &R::BrickData), Field("EnviromentBrickData", &R::EnviromentBrickData),
        Field("EnemyData", &R::EnemyData), Field("CustomSectionLogicData", &R::CustomSectionLogicData),
        Field("HittableData", &R::HittableData));
  }

  nlohmann::ordered_json ToJsonValue() const;
  // Loads as much of a hostile record as is sound and logs each fault.
  static LevelSectionData FromJsonValue(const nlohmann::ordered_json& j);
  std::string ToJson() const;
  static std::shared_ptr<LevelSectionData> FromJson(const std::string& json);
};

// The record of a whole level.
class LevelData {
 public:
  LevelData() = default;
  // The record of a level in play: its quest level's id, its environment offset and the
  // record each of its sections makes of what stands on it now.
  explicit LevelData(Level& level);
  std::optional<std::string> UniqueID;
  int StarsUnlockedOnLevel = 0;
  int CurrentHighScore = 0;
  bool IsCompleted = false;
  int EnviromentOffset = 0;
  std::vector<LevelSectionData> LevelSectionDatas;

  static constexpr auto Members() {
    using R = LevelData;
    return MemberTable(Field("UniqueID", &R::UniqueID), Field("StarsUnlockedOnLevel", &R::StarsUnlockedOnLevel),
                       Field("CurrentHighScore", &R::CurrentHighScore), Field("IsCompleted", &R::IsCompleted),
                       Field("EnviromentOffset", &R::EnviromentOffset),
                       Field("LevelSectionDatas", &R::LevelSectionDatas));
  }

  nlohmann::ordered_json ToJsonValue() const;
  static LevelData FromJsonValue(const nlohmann::ordered_json& j);
  std::string ToJson() const;
  static std::shared_ptr<LevelData> FromJson(const std::string& json);
};

}  // namespace Quenzo
