#include "level/sections/LevelSectionData.h"

#include <cmath>

#include "config/BrickConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/objects/Brick.h"
#include "level/sections/GridBox.h"
#include "level/sections/LevelRecordJson.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionCustomLogics.h"
#include "level/sections/LevelSectionHittables.h"
#include "level/sections/LevelSectionObjects.h"

namespace Quenzo {

using LevelRecordJson::GetOptional;
using LevelRecordJson::Json;
using LevelRecordJson::OptionalString;
using LevelRecordJson::Reader;
using LevelRecordJson::ReadList;
using Names = std::vector<std::pair<int, const char*>>;

namespace {

const Names& BrickTypeNames() {
  static const Names names{{0, "Regular"}, {1, "Enviroment"}};
  return names;
}
const Names& HealthLevelNames() {
  static const Names names{{0, "Normal"}, {1, "x2"},  {2, "x5"},  {3, "x10"},  {4, "x20"},
                           {5, "x40"},    {6, "x50"}, {7, "x75"}, {8, "x100"}, {9, "x200"}};
  return names;
}
const Names& EnvTypeNames() {
  static const Names names{{1, "Free"}, {2, "Hole"}, {4, "Solid"}, {8, "Angled"}, {16, "LiquidFlow"}};
  return names;
}
const Names& HoleTypeNames() {
  static const Names names{{0, "None"}, {1, "Hole"}, {2, "Water"}, {3, "Lava"}};
  return names;
}
const Names& LaserNames() {
  static const Names names{{2, "Forward"}, {4, "Backward"}, {8, "Left"}, {16, "Right"}};
  return names;
}
const Names& EnemyHealthNames() {
  static const Names names{{0, "Normal"}, {1, "x2"}, {2, "x4"}, {3, "x6"}, {4, "x8"}};
  return names;
}

int Round(float f) { return engine::Mathf::RoundToInt(f); }

// Each Euler angle brought into 0..360 and grid-rounded.
engine::Vector3Int RoundedEuler(engine::Vector3 e) {
  using LevelRecordJson::WrapDegrees;
  return {Round(WrapDegrees(e.x)), Round(WrapDegrees(e.y)), Round(WrapDegrees(e.z))};
}

template <class T, class F>
Json WriteList(const std::vector<T>& list, F&& write) {
  Json out = Json::array();
  for (const auto& entry : list) out.push_back(write(entry));
  return out;
}

}  // namespace

// ---------------------------------------------------------------- BrickData

BrickData::BrickData(Brick& brick) {
  ID = brick.ID();
  if (const auto& config = brick.BrickConfig()) {
    Type = config->Type;
    EnvBrickType = config->EnviromentBrickType;
    EnviromentHoleType = config->EnviromentHoleType;
  }
  BrickHealthLevel = brick.BrickHealthLevel();
  Health = brick.Health();
  HealthMultiplier = brick.HealthMultiplier();
  ForceNotRolling = brick.ForceNotRolling();
  IsRemoveableOnComplete = brick.IsRemoveableOnComplete();
  const engine::Vector3 p = brick.transform().localPosition();
  PositionX = Round(p.x);
  PositionY = Round(p.y);
  PositionZ = Round(p.z);
  const engine::Vector3Int r = RoundedEuler(brick.transform().localEulerAngles());
  XLocalRotation = r.x;
  YLocalRotation = r.y;
  ZLocalRotation = r.z;
  OccupiedPositions.emplace();
  if (!brick.IsEnviromentBrick()) brick.CalculateBrickBoundsInt();
  // A brick on a board has its boxes in section cells; one being authored without a
  // section has them relative to itself, so its own cell is added.
  const engine::Vector3Int offset = brick.Board() ? engine::Vector3Int{} : brick.GridPosition();
  auto add = [&](const engine::BoundsInt& box) {
    GridBox::ForEachCell(box, [&](engine::Vector3Int c) {
      OccupiedPositions->push_back(c + offset);
      return true;
    });
  };
  if (brick.UsesCustomShapeBounds())
    for (const auto& box : brick.CustomBrickBounds()) add(box);
  else
    add(brick.DamageableBounds());
  if (auto* laser = dynamic_cast<LaserBrickV2*>(&brick)) LaserBrickV2Directions = laser->_laserDirections;
}

Json BrickData::ToJsonValue() const {
  Json j;
  j["ID"] = OptionalString(ID);
  j["Type"] = LevelRecordJson::EnumValue(static_cast<int>(Type), BrickTypeNames(), false);
  j["BrickHealthLevel"] = LevelRecordJson::EnumValue(BrickHealthLevel, HealthLevelNames(), false);
  const bool environment = Type == BrickType::Enviroment;
  if (environment) j["EnvBrickType"] = LevelRecordJson::EnumValue(EnvBrickType, EnvTypeNames(), true);
  j["IsRemoveableOnComplete"] = IsRemoveableOnComplete;
  if (environment && EnvBrickType == static_cast<int>(EnviromentBrickType::Hole))
    j["EnviromentHoleType"] = LevelRecordJson::EnumValue(static_cast<int>(EnviromentHoleType), HoleTypeNames(), false);
  j["Health"] = LevelRecordJson::Float(Health);
  j["HealthMultiplier"] = LevelRecordJson::Float(HealthMultiplier);
  j["ForceNotRolling"] = ForceNotRolling;
  j["PositionX"] = PositionX;
  j["PositionY"] = PositionY;
  j["PositionZ"] = PositionZ;
  j["XLocalRotation"] = XLocalRotation;
  j["YLocalRotation"] = YLocalRotation;
  j["ZLocalRotation"] = ZLocalRotation;
  if (OccupiedPositions)
    j["OccupiedPositions"] = WriteList(*OccupiedPositions, LevelRecordJson::Vector3Int);
  else
    j["OccupiedPositions"] = nullptr;
  j["LaserBrickV2Directions"] = LevelRecordJson::EnumValue(LaserBrickV2Directions, LaserNames(), true);
  return j;
}

BrickData BrickData::FromJsonValue(const Json& j) {
  BrickData b;
  Reader r(j, "BrickData");
  GetOptional(r, "ID", b.ID);
  int type = static_cast<int>(b.Type);
  r.GetEnum("Type", type, BrickTypeNames(), false);
  if (type == 0 || type == 1)
    b.Type = static_cast<BrickType>(type);
  else
    r.Fault("Type", "names no brick type");
  r.GetEnum("BrickHealthLevel", b.BrickHealthLevel, HealthLevelNames(), false);
  r.GetEnum("EnvBrickType", b.EnvBrickType, EnvTypeNames(), true);
  r.Get("IsRemoveableOnComplete", b.IsRemoveableOnComplete);
  int hole = static_cast<int>(b.EnviromentHoleType);
  r.GetEnum("EnviromentHoleType", hole, HoleTypeNames(), false);
  if (hole >= 0 && hole <= 3)
    b.EnviromentHoleType = static_cast<EnviromentBrickHoleType>(hole);
  else
    r.Fault("EnviromentHoleType", "names no hole type");
  r.Get("Health", b.Health);
  r.Get("HealthMultiplier", b.HealthMultiplier);
  r.Get("ForceNotRolling", b.ForceNotRolling);
  r.Get("PositionX", b.PositionX);
  r.Get("PositionY", b.PositionY);
  r.Get("PositionZ", b.PositionZ);
  r.Get("XLocalRotation", b.XLocalRotation);
  r.Get("YLocalRotation", b.YLocalRotation);
  r.Get("ZLocalRotation", b.ZLocalRotation);
  if (const Json* cells = r.Find("OccupiedPositions")) {
    if (cells->is_null()) {
      b.OccupiedPositions.reset();
    } else if (!cells->is_array()) {
      r.Fault("OccupiedPositions", "is not a list");
    } else {
      b.OccupiedPositions.emplace();
      for (const auto& cell : *cells) {
        engine::Vector3Int c;
        Json holder = Json::object();
        holder["cell"] = cell;
        Reader(holder, "BrickData").Get("cell", c);
        b.OccupiedPositions->push_back(c);
      }
    }
  }
  r.GetEnum("LaserBrickV2Directions", b.LaserBrickV2Directions, LaserNames(), true);
  return b;
}

std::string BrickData::ToJson() const { return LevelRecordJson::Write(ToJsonValue()); }

std::shared_ptr<BrickData> BrickData::FromJson(const std::string& json) {
  Json j;
  if (!LevelRecordJson::Parse(json, "BrickData", j) || !j.is_object()) return nullptr;
  return std::make_shared<BrickData>(FromJsonValue(j));
}

// ---------------------------------------------------------------- EnemyData and the small records

Json EnemyData::ToJsonValue() const {
  Json j;
  j["ID"] = OptionalString(ID);
  j["EnemyLevel"] = EnemyLevel;
  j["Size"] = LevelRecordJson::Float(Size);
  j["PathfindingWidthSearchSize"] = PathfindingWidthSearchSize;
  j["GridPosition"] = LevelRecordJson::Vector3(GridPosition);
  j["Rotation"] = LevelRecordJson::Vector3(Rotation);
  j["TakeOwnershipOfDamagablesAbove"] = TakeOwnershipOfDamagablesAbove;
  j["IsStationary"] = IsStationary;
  j["DropsResource"] = DropsResource;
  j["ResourceCountToDrop"] = ResourceCountToDrop;
  j["DropResourceID"] = OptionalString(DropResourceID);
  j["FSMLocation"] = OptionalString(FSMLocation);
  j["EnemyHealthLevel"] = LevelRecordJson::EnumValue(EnemyHealthLevel, EnemyHealthNames(), false);
  return j;
}

EnemyData EnemyData::FromJsonValue(const Json& j) {
  EnemyData e;
  Reader r(j, "EnemyData");
  GetOptional(r, "ID", e.ID);
  r.Get("EnemyLevel", e.EnemyLevel);
  r.Get("Size", e.Size);
  r.Get("PathfindingWidthSearchSize", e.PathfindingWidthSearchSize);
  r.Get("GridPosition", e.GridPosition);
  r.Get("Rotation", e.Rotation);
  r.Get("TakeOwnershipOfDamagablesAbove", e.TakeOwnershipOfDamagablesAbove);
  r.Get("IsStationary", e.IsStationary);
  r.Get("DropsResource", e.DropsResource);
  r.Get("ResourceCountToDrop", e.ResourceCountToDrop);
  GetOptional(r, "DropResourceID", e.DropResourceID);
  GetOptional(r, "FSMLocation", e.FSMLocation);
  r.GetEnum("EnemyHealthLevel", e.EnemyHealthLevel, EnemyHealthNames(), false);
  return e;
}

Json CustomSectionLogicData::ToJsonValue() const {
  Json j;
  j["ID"] = OptionalString(ID);
  return j;
}

CustomSectionLogicData CustomSectionLogicData::FromJsonValue(const Json& j) {
  CustomSectionLogicData d;
  GetOptional(Reader(j, "CustomSectionLogicData"), "ID", d.ID);
  return d;
}

Json HittableDataToJsonValue(const HittableData& data) {
  Json j;
  j["ID"] = data.ID;
  j["MaxHealth"] = data.MaxHealth;
  j["Health"] = LevelRecordJson::Float(data.Health);
  j["GridPosition"] = LevelRecordJson::Vector3(data.GridPosition);
  j["Rotation"] = LevelRecordJson::Vector3(data.Rotation);
  return j;
}

HittableData HittableDataFromJsonValue(const Json& j) {
  HittableData d;
  Reader r(j, "HittableData");
  bool has = true;
  r.Get("ID", d.ID, has);
  r.Get("MaxHealth", d.MaxHealth);
  r.Get("Health", d.Health);
  r.Get("GridPosition", d.GridPosition);
  r.Get("Rotation", d.Rotation);
  return d;
}

// ---------------------------------------------------------------- LevelSectionData

LevelSectionData::LevelSectionData(LevelSection* section) {
  if (!section) {
    engine::Log::Error("LevelSection passed in is null");
    return;
  }
  UniqueID = section->UniqueID();
  GridSize = section->GridSize();
  DamageableEnterSectionOffset = section->DamageableEnterSectionOffset();
  IsCutout = section->IsCutout();
  HasPathfinding = section->HasPathfinding();
  AllowGeneratedEnemies = section->AllowGeneratedEnemies();
  MovingAimingTrigger = section->MovingAimingTrigger();
  const engine::Vector3 p = section->transform().localPosition();
  Position = {Round(p.x), 0, Round(p.z)};
  if (auto* objects = section->Objects()) ObjectsData = SpawnableObjectsData(*objects);
  if (auto* bricks = section->Bricks()) {
    for (const auto& list : {&bricks->BricksInsideSection(), &bricks->BricksOutsideSection()})
      for (const auto& ref : *list)
        if (Brick* brick = ref.Get()) BrickData.emplace_back(*brick);
    EnviromentBrickData = bricks->EnviromentBricks();
  }
  // Enemies are recorded by the enemies' own records when they arrive; until then the
  // section keeps the enemy records it was built from.
  if (section->_levelSectionData) EnemyData = section->_levelSectionData->EnemyData;
  if (auto* logics = section->CustomLogics())
    for (const auto& ref : logics->CustomSectionLogics())
      if (auto* logic = ref.Get()) CustomSectionLogicData.push_back({logic->ID()});
  if (section->_levelSectionData) HittableData = section->_levelSectionData->HittableData;
  AimingTriggerZPosition = section->AimingTriggerZPosition();
  AttackPlayerZoneDepth = section->AttackPlayerZoneDepth();
  // A battle stays one once it is won: its bricks and enemies are gone then, and a record
  // that forgot the battle would leave it out of the level's completed battles.
  IsBattle =
      !BrickData.empty() || !EnemyData.empty() || (section->_levelSectionData && section->_levelSectionData->IsBattle);
}

int LevelSectionData::GetHighestYPositionAtPoint(int x, int z) const {
  int result = 0;
  for (const auto& brick : BrickData) {
    if (brick.OccupiedPositions) {
      for (const auto& cell : *brick.OccupiedPositions)
        if (cell.x == x && cell.z == z && cell.y >= result) result = cell.y + 1;
    } else if (brick.PositionX == x && brick.PositionZ == z && brick.PositionY >= result) {
      result = brick.PositionY + 1;
    }
  }
  return result;
}

int LevelSectionData::GetHighestYPositionAtPoint(float x, float z) const {
  return GetHighestYPositionAtPoint(engine::Mathf::FloorToInt(x), engine::Mathf::FloorToInt(z));
}

int LevelSectionData::FurthestZIndex() const {
  int result = 0;
  for (const auto& brick : BrickData) {
    if (brick.OccupiedPositions) {
      for (const auto& cell : *brick.OccupiedPositions) result = std::max(result, cell.z);
    } else if (brick.PositionZ >= result) {
      result = brick.PositionZ;
    }
  }
  return result;
}

Json LevelSectionData::ToJsonValue() const {
  Json j;
  j["UniqueID"] = OptionalString(UniqueID);
  j["GridSize"] = LevelRecordJson::Vector2Int(GridSize);
  j["Position"] = LevelRecordJson::Vector3Int(Position);
  j["AllowGeneratedEnemies"] = AllowGeneratedEnemies;
  j["IsCutout"] = IsCutout;
  j["HasPathfinding"] = HasPathfinding;
  j["MovingAimingTrigger"] = MovingAimingTrigger;
  j["IsBattle"] = IsBattle;
  j["AimingTriggerZPosition"] = AimingTriggerZPosition;
  j["AttackPlayerZoneDepth"] = AttackPlayerZoneDepth;
  j["DamageableEnterSectionOffset"] = DamageableEnterSectionOffset;
  j["ObjectsData"] = ObjectsData.ToJsonValue();
  j["BrickData"] = WriteList(BrickData, [](const Quenzo::BrickData& b) { return b.ToJsonValue(); });
  j["EnviromentBrickData"] = WriteList(EnviromentBrickData, [](const std::shared_ptr<Quenzo::BrickData>& b) {
    return b ? b->ToJsonValue() : Json(nullptr);
  });
  j["EnemyData"] = WriteList(EnemyData, [](const Quenzo::EnemyData& e) { return e.ToJsonValue(); });
  j["CustomSectionLogicData"] =
      WriteList(CustomSectionLogicData, [](const Quenzo::CustomSectionLogicData& c) { return c.ToJsonValue(); });
  j["HittableData"] = WriteList(HittableData, HittableDataToJsonValue);
  return j;
}

LevelSectionData LevelSectionData::FromJsonValue(const Json& j) {
  LevelSectionData s;
  Reader r(j, "LevelSectionData");
  GetOptional(r, "UniqueID", s.UniqueID);
  r.Get("GridSize", s.GridSize);
  r.Get("Position", s.Position);
  r.Get("AllowGeneratedEnemies", s.AllowGeneratedEnemies);
  r.Get("IsCutout", s.IsCutout);
  r.Get("HasPathfinding", s.HasPathfinding);
  r.Get("MovingAimingTrigger", s.MovingAimingTrigger);
  r.Get("IsBattle", s.IsBattle);
  r.Get("AimingTriggerZPosition", s.AimingTriggerZPosition);
  r.Get("AttackPlayerZoneDepth", s.AttackPlayerZoneDepth);
  r.Get("DamageableEnterSectionOffset", s.DamageableEnterSectionOffset);
  if (const Json* objects = r.Find("ObjectsData")) {
    if (objects->is_object())
      s.ObjectsData = SpawnableObjectsData::FromJsonValue(*objects);
    else if (!objects->is_null())
      r.Fault("ObjectsData", "is not a record");
  }
  ReadList(r, "BrickData", s.BrickData, [](const Json& e) { return Quenzo::BrickData::FromJsonValue(e); });
  ReadList(r, "EnviromentBrickData", s.EnviromentBrickData,
           [](const Json& e) { return std::make_shared<Quenzo::BrickData>(Quenzo::BrickData::FromJsonValue(e)); });
  ReadList(r, "EnemyData", s.EnemyData, [](const Json& e) { return Quenzo::EnemyData::FromJsonValue(e); });
  ReadList(r, "CustomSectionLogicData", s.CustomSectionLogicData,
           [](const Json& e) { return Quenzo::CustomSectionLogicData::FromJsonValue(e); });
  ReadList(r, "HittableData", s.HittableData, HittableDataFromJsonValue);
  return s;
}

std::string LevelSectionData::ToJson() const { return LevelRecordJson::Write(ToJsonValue()); }

std::shared_ptr<LevelSectionData> LevelSectionData::FromJson(const std::string& json) {
  Json j;
  if (!LevelRecordJson::ParseRecord(json, "LevelSectionData", j)) return nullptr;
  return std::make_shared<LevelSectionData>(FromJsonValue(j));
}

// ---------------------------------------------------------------- LevelData

Json LevelData::ToJsonValue() const {
  Json j;
  j["UniqueID"] = OptionalString(UniqueID);
  j["StarsUnlockedOnLevel"] = StarsUnlockedOnLevel;
  j["CurrentHighScore"] = CurrentHighScore;
  j["IsCompleted"] = IsCompleted;
  j["EnviromentOffset"] = EnviromentOffset;
  j["LevelSectionDatas"] = WriteList(LevelSectionDatas, [](const LevelSectionData& s) { return s.ToJsonValue(); });
  return j;
}

LevelData LevelData::FromJsonValue(const Json& j) {
  LevelData l;
  Reader r(j, "LevelData");
  GetOptional(r, "UniqueID", l.UniqueID);
  r.Get("StarsUnlockedOnLevel", l.StarsUnlockedOnLevel);
  r.Get("CurrentHighScore", l.CurrentHighScore);
  r.Get("IsCompleted", l.IsCompleted);
  r.Get("EnviromentOffset", l.EnviromentOffset);
  ReadList(r, "LevelSectionDatas", l.LevelSectionDatas, LevelSectionData::FromJsonValue);
  return l;
}

std::string LevelData::ToJson() const { return LevelRecordJson::Write(ToJsonValue()); }

std::shared_ptr<LevelData> LevelData::FromJson(const std::string& json) {
  Json j;
  if (!LevelRecordJson::Parse(json, "LevelData", j) || !j.is_object()) return nullptr;
  return std::make_shared<LevelData>(FromJsonValue(j));
}

}  // namespace Quenzo
