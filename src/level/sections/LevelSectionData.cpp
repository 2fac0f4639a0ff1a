/*
 * Takes snapshots of live bricks, sections and levels as plain records, and carries those records
 * to and from JSON. A level asks each of its sections for a record, and a section makes one brick
 * record per live brick. Reading and writing share each record's member table, with the fields
 * particular to a brick kind handled in a second step after the common ones. The column and row
 * queries work on the records alone and need no live section.
 */
#include "level/sections/LevelSectionData.h"

#include <cmath>

#include "config/BrickConfig.h"
#include "config/QuestLevelData.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/generation/Level.h"
#include "level/objects/Brick.h"
#include "level/objects/BrickKinds.h"
#include "level/sections/GridBox.h"
#include "level/sections/LevelRecordJson.h"
#include "level/sections/LevelRecordMembers.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionCustomLogics.h"
#include "level/sections/LevelSectionHittables.h"
#include "level/sections/LevelSectionObjects.h"

namespace Quenzo {

using LevelRecordJson::Json;
using LevelRecordJson::Names;
using LevelRecordJson::Reader;

namespace {

int Round(float f) { return engine::Mathf::RoundToInt(f); }

// Each Euler angle brought into 0..360 and grid-rounded.
engine::Vector3Int RoundedEuler(engine::Vector3 e) {
  using LevelRecordJson::WrapDegrees;
  return {Round(WrapDegrees(e.x)), Round(WrapDegrees(e.y)), Round(WrapDegrees(e.z))};
}

}  // namespace

// ---------------------------------------------------------------- BrickData

BrickData::BrickData(Brick& brick) {
  ID = brick.ID();
  // A brick without a config keeps the record's defaults: a regular type, solid, with the plain
  // hole type.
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
  // The list is made present even if no cell gets added. The queries below then treat the brick as
  // filling no cells, instead of falling back to its position.
  OccupiedPositions.emplace();
  // This has to run before the boxes are read below, or the recorded cells could describe an
  // earlier place or rotation. Environment bricks are recorded with the bounds they already have.
  if (!brick.IsEnviromentBrick()) brick.CalculateBrickBoundsInt();
  // A brick on a board has its boxes in section cells; one being authored without a
  // section has them relative to itself, so its own cell is added.
  const engine::Vector3Int offset = brick.Board() ? engine::Vector3Int{} : brick.GridPosition();
  // For example, a brick authored at (3, 0, 2) whose box covers (1, 0, 0) records the cell (4, 0,
  // 2). Adding the offset to a brick on a board would count its position twice.
  auto add = [&](const engine::BoundsInt& box) {
    GridBox::ForEachCell(box, [&](engine::Vector3Int c) {
      OccupiedPositions->push_back(c + offset);
      return true;
    });
  };
  // A custom shape is recorded as the cells of all its boxes. Where boxes overlap, the shared cell
  // is listed twice, which does not change the maxima taken by the queries below.
  if (brick.UsesCustomShapeBounds())
    for (const auto& box : brick.CustomBrickBounds()) add(box);
  else
    add(brick.DamageableBounds());
  // Comes last, so the common fields are already filled in when the brick's kind adds its own.
  brick.RecordKindFields(*this);
}

// The keys are the numbers of BrickHealthLevelType, so a new level has to be added in both places.
// The table is static because callers receive a reference to it.
const BrickData::Names& BrickData::HealthLevelNames() {
  static const Names names{{0, "Normal"}, {1, "x2"},  {2, "x5"},  {3, "x10"},  {4, "x20"},
                           {5, "x40"},    {6, "x50"}, {7, "x75"}, {8, "x100"}, {9, "x200"}};
  return names;
}

// The keys are single bits, so a combined value such as 6 (2 + 4) matches no entry here.
const BrickData::Names& BrickData::EnvTypeNames() {
  static const Names names{{1, "Free"}, {2, "Hole"}, {4, "Solid"}, {8, "Angled"}, {16, "LiquidFlow"}};
  return names;
}

Json BrickData::ToJsonValue() const {
  Json j = LevelRecordJson::WriteMembers(*this);
  BrickKinds::WriteFields(*this, j);
  return j;
}

// The common members are read first, so the record already holds its type when the kind fields are
// read. Both passes use the same reader.
BrickData BrickData::FromJsonValue(const Json& j) {
  BrickData b;
  Reader r(j, "BrickData");
  LevelRecordJson::ReadMembers(r, b);
  BrickKinds::ReadFields(r, b);
  return b;
}

std::string BrickData::ToJson() const { return LevelRecordJson::Write(ToJsonValue()); }

BrickData BrickData::Duplicate() const { return FromJsonValue(ToJsonValue()); }

// Gives null for text that does not parse and for valid JSON that is not an object, such as [1],
// so callers must check the pointer.
std::shared_ptr<BrickData> BrickData::FromJson(const std::string& json) {
  Json j;
  if (!LevelRecordJson::Parse(json, "BrickData", j) || !j.is_object()) return nullptr;
  return std::make_shared<BrickData>(FromJsonValue(j));
}

// ---------------------------------------------------------------- EnemyData

const LevelRecordJson::Names& EnemyData::HealthLevelNames() {
  // The steps differ from the brick table: level 2 is x4 for an enemy but x5 for a brick.
  static const Names names{{0, "Normal"}, {1, "x2"}, {2, "x4"}, {3, "x6"}, {4, "x8"}};
  return names;
}

// ---------------------------------------------------------------- LevelSectionData

LevelSectionData::LevelSectionData(LevelSection* section) {
  if (!section) {
    engine::Log::Error("LevelSection passed in is null");
    return;
  }
  // A section without an id (an authored one) records none, as its record had.
  if (!section->UniqueID().empty()) UniqueID = section->UniqueID();
  GridSize = section->GridSize();
  DamageableEnterSectionOffset = section->DamageableEnterSectionOffset();
  IsCutout = section->IsCutout();
  HasPathfinding = section->HasPathfinding();
  AllowGeneratedEnemies = section->AllowGeneratedEnemies();
  MovingAimingTrigger = section->MovingAimingTrigger();
  const engine::Vector3 p = section->transform().localPosition();
  // Only x and z are taken from the section; its height is always recorded as 0.
  Position = {Round(p.x), 0, Round(p.z)};
  if (auto* objects = section->Objects()) ObjectsData = SpawnableObjectsData(*objects);
  if (auto* bricks = section->Bricks()) {
    // Bricks inside the section come first in the record, then those outside. A ref whose brick
    // has been destroyed adds nothing.
    for (const auto& list : {&bricks->BricksInsideSection(), &bricks->BricksOutsideSection()})
      for (const auto& ref : *list)
        if (Brick* brick = ref.Get()) BrickData.emplace_back(*brick);
    EnviromentBrickData = bricks->EnviromentBricks();
  }
  // Enemies are recorded by the enemies' own records when they arrive; until then the
  // section keeps the enemy records it was built from.
  if (section->_levelSectionData) EnemyData = section->_levelSectionData->EnemyData;
  // A logic is recorded by its id alone, which is what the catalogue lookup needs to build it
  // again; its running state is not kept.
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

// Gives the level above the topmost occupied cell, not the first gap: cells at y 0 and y 4 give 5.
// An empty column gives 0, and the >= lets a cell at y 0 raise that to 1. Cells below 0 never
// count.
int LevelSectionData::GetHighestYPositionAtPoint(int x, int z) const {
  int result = 0;
  for (const auto& brick : BrickData) {
    if (brick.OccupiedPositions) {
      for (const auto& cell : *brick.OccupiedPositions)
        if (cell.x == x && cell.z == z && cell.y >= result) result = cell.y + 1;
    } else if (brick.PositionX == x && brick.PositionZ == z && brick.PositionY >= result) {
      // Without a cell list the brick counts as the single cell at its position.
      result = brick.PositionY + 1;
    }
  }
  return result;
}

// Flooring picks the cell that contains the point, on the negative side too: x 2.9 falls in column
// 2 and x -0.2 in column -1.
int LevelSectionData::GetHighestYPositionAtPoint(float x, float z) const {
  return GetHighestYPositionAtPoint(engine::Mathf::FloorToInt(x), engine::Mathf::FloorToInt(z));
}

// This is a row index, not a count: a brick positioned at z 3 with cells reaching z 5 gives 5.
// Since the search starts at 0, negative rows have no effect.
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

Json LevelSectionData::ToJsonValue() const { return LevelRecordJson::WriteMembers(*this); }

LevelSectionData LevelSectionData::FromJsonValue(const Json& j) {
  LevelSectionData s;
  LevelRecordJson::ReadMembers(Reader(j, "LevelSectionData"), s);
  return s;
}

std::string LevelSectionData::ToJson() const { return LevelRecordJson::Write(ToJsonValue()); }

std::shared_ptr<LevelSectionData> LevelSectionData::FromJson(const std::string& json) {
  Json j;
  if (!LevelRecordJson::ParseRecord(json, "LevelSectionData", j)) return nullptr;
  return std::make_shared<LevelSectionData>(FromJsonValue(j));
}

// ---------------------------------------------------------------- LevelData

Json LevelData::ToJsonValue() const { return LevelRecordJson::WriteMembers(*this); }

LevelData LevelData::FromJsonValue(const Json& j) {
  LevelData l;
  LevelRecordJson::ReadMembers(Reader(j, "LevelData"), l);
  return l;
}

std::string LevelData::ToJson() const { return LevelRecordJson::Write(ToJsonValue()); }

std::shared_ptr<LevelData> LevelData::FromJson(const std::string& json) {
  Json j;
  if (!LevelRecordJson::Parse(json, "LevelData", j) || !j.is_object()) return nullptr;
  return std::make_shared<LevelData>(FromJsonValue(j));
}

// Stars, high score and completion are not read from the level and keep their defaults, so a
// caller that needs them has to fill them in. A section that yields no record is left out, so
// indices here need not match the level's section list.
LevelData::LevelData(Level& level) {
  if (const QuestLevelData* quest = level.GetQuestLevelData()) UniqueID = quest->ID;
  EnviromentOffset = level.EnviromentOffset;
  for (const auto& ref : level.LevelSections())
    if (LevelSection* section = ref.Get())
      if (auto record = section->CreateJsonAndData().second) LevelSectionDatas.push_back(*record);
}

}  // namespace Quenzo
