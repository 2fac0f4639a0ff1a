/*
 * Holds a section's bricks in two lists, those standing on the board and those waiting beyond its
 * depth, and answers cell, column and row queries by searching them. Init must come before
 * CreateFromData, because the section gives the grid size that decides which list a brick joins.
 * For a roll, RollBricks first predicts which ground bricks can move, then plays the roll row by
 * row from the player's side, and finally settles unsupported bricks and checks for ones that left
 * the board. Bricks can vanish while a routine waits, so the lists hold refs that are tested at
 * each use.
 */
#include "level/sections/LevelSectionBricks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "combat/AimingTrigger.h"
#include "combat/BattleServices.h"
#include "combat/DamageableStates.h"
#include "combat/GameFlow.h"
#include "config/AllDamageablesConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/ListExtensions.h"
#include "foundation/Service.h"
#include "level/objects/Brick.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/GridBox.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnemies.h"
#include "level/sections/LevelSectionPathfinding.h"

namespace Quenzo {

namespace {

// Compares by pointer. The box queries and the roll prediction use it because a brick larger than
// one cell is met again at each cell it fills.
bool Contains(const std::vector<Brick*>& list, const Brick* brick) {
  return std::find(list.begin(), list.end(), brick) != list.end();
}

// The sort is stable, so bricks with the same base level keep the order in which they were
// gathered.
void SortByLevel(std::vector<Brick*>& list) {
  std::stable_sort(list.begin(), list.end(), [](const Brick* a, const Brick* b) {
    return a->DamageableBounds().position.y < b->DamageableBounds().position.y;
  });
}

}  // namespace

// Without a section the width is 0, so loops over the columns do nothing.
int LevelSectionBricks::Width() const {
  auto* section = _levelSection.Get();
  return section ? section->GridSize().x : 0;
}

int LevelSectionBricks::Depth() const {
  auto* section = _levelSection.Get();
  return section ? section->GridSize().y : 0;
}

// ---------------------------------------------------------------- life and registration

void LevelSectionBricks::Init(LevelSection& section) {
  _levelSection = &section;
  if (auto* finder = ConfigFinder::Instance()) _gameConfig = finder->GameConfig();
  _brickRollDelayPerRow = _gameConfig ? _gameConfig->BrickRollDelayPerRow : 0.1f;
  // The returned list is dropped; the call is made for _nextTurnRotatedBounds, which it refills.
  // It reads the section and the config, so both have to be set first.
  CheckFutureRollingBoundsForLevelBricks(1);
}

// Takes child 0 again and again until none is left, so each pass must really remove that child or
// the loop would not end.
void LevelSectionBricks::DestroyEverything() {
  auto& pool = engine::ObjectPool::Instance();
  while (transform().childCount() > 0) {
    engine::GameObject& child = transform().GetChild(0)->gameObject();
    // A pooled brick goes back to its pool, so the next build can reuse it.
    if (pool.IsSpawned(&child)) {
      pool.Despawn(&child);
      // A despawned object may still hang under this container; detaching it lowers the child
      // count and lets the loop move on.
      if (child.transform().parent() == &transform()) child.transform().SetParent(nullptr, false);
    } else {
      // The destruction has to be immediate, as the child count is read again at once.
      engine::DestroyImmediate(&child);
    }
  }
}

// Entries are added to those already held, and the hole and liquid flags are derived afterwards
// from the full list.
void LevelSectionBricks::AddEnviromentBricksFromData(const LevelSectionData& record) {
  for (const auto& env : record.EnviromentBrickData)
    if (env) _enviromentBricks.push_back(env);
  GetInfoFromEnviromentBricks();
}

// An unknown ID ends the build and leaves the bricks made so far in place. A record far off the
// board, or a template without a Brick, costs just that one record.
void LevelSectionBricks::CreateFromData(const LevelSectionData& record) {
  AddEnviromentBricksFromData(record);
  auto* finder = ConfigFinder::Instance();
  const AllDamageablesConfig* catalogue = finder ? finder->AllDamageablesConfig() : nullptr;
  const int depth = Depth();
  const std::string where = _levelSection ? " in section '" + _levelSection->UniqueID() + "'" : std::string();
  for (const BrickData& data : record.BrickData) {
    const std::string id = data.ID.value_or("");
    const DamageablePrefab* prefab = catalogue ? catalogue->GetBrickPrefabFromID(id) : nullptr;
    if (!prefab) {
      engine::Log::Error("Could not find Brick with ID '" + id + "'");
      return;
    }
    // The limits lie far beyond the grid because rows past the depth are valid here: bricks in
    // them wait outside. Upwards a brick may start as much as 64 levels above cMaxStackLevels.
    const int stackTop = cMaxStackLevels + 64;
    if (std::abs(data.PositionX) > 100000 || data.PositionY < 0 || data.PositionY > stackTop ||
        std::abs(data.PositionZ) > 100000) {
      engine::Log::Error("[LevelSectionBricks] Brick record '" + id + "'" + where + " at (" +
                         std::to_string(data.PositionX) + ", " + std::to_string(data.PositionY) + ", " +
                         std::to_string(data.PositionZ) + ") lies far off the board and is skipped");
      continue;
    }
    engine::GameObject* go = engine::ObjectPool::Instance().Spawn(prefab->Prefab.name, &transform());
    Brick* brick = go ? go->GetComponent<Brick>() : nullptr;
    if (!brick) {
      engine::Log::Error("[LevelSectionBricks] The template of brick '" + id + "' has no brick on it");
      // The spawned object is already a child of this container, so it goes back to the pool
      // instead of staying on the board without a Brick.
      if (go) engine::ObjectPool::Instance().Despawn(go);
      continue;
    }
    // A config already on the brick is kept; the catalogue's one just fills the gap.
    if (!brick->_brickConfig) brick->_brickConfig = prefab->BrickConfig;
    go->transform().SetLocalPosition(
        {static_cast<float>(data.PositionX), static_cast<float>(data.PositionY), static_cast<float>(data.PositionZ)});
    brick->Init(data, _levelSection.Get());
    // A section built for authoring stands in for the designer's scene, where a brick keeps
    // the multiplier its record was written from; in play generation has turned it into health.
    if (_levelSection && !_levelSection->_isPlaying) brick->SetHealthMultiplier(data.HealthMultiplier);
    // The record's own row decides, whatever the brick's size. With a depth of 20, a brick at row
    // 19 goes inside even if it is two cells deep, and one at row 20 waits outside.
    if (data.PositionZ < depth)
      _bricksInsideSection.emplace_back(brick);
    else
      _bricksOutsideSection.emplace_back(brick);
    // Health is capped at 2e9 before rounding because a larger float might not fit an int: 5e9 is
    // stored as 2000000000. The maximum uses the current health, whereas the total below adds up
    // starting health.
    if (brick->Health() > static_cast<float>(_maxStartingBrickHealthInSection))
      _maxStartingBrickHealthInSection = engine::Mathf::RoundToInt(std::min(brick->Health(), 2e9f));
    _totalBrickHealthInSection += brick->StartingHealth();
  }
}

// Rebuilds both lists from the child objects, clearing them first so that a second call adds no
// duplicates. Environment bricks are left out, since they are tracked by their records in
// _enviromentBricks. The health maximum and total are not recomputed.
void LevelSectionBricks::FindBricks(LevelSection& section) {
  _bricksInsideSection.clear();
  _bricksOutsideSection.clear();
  for (Brick* brick : GetComponentsInChildren<Brick>(false)) {
    if (!brick->_brickConfig) {
      engine::Log::Error("BrickConfig is missing on: " + brick->gameObject().name());
      continue;
    }
    if (brick->_brickConfig->Type == BrickType::Enviroment) continue;
    if (brick->GridPosition().z < section.GridSize().y)
      _bricksInsideSection.emplace_back(brick);
    else
      _bricksOutsideSection.emplace_back(brick);
  }
}

// Looks at hole entries alone. Any hole kind other than the plain one also counts as liquid, so a
// liquid entry sets both flags. The flags are raised here and never lowered.
void LevelSectionBricks::GetInfoFromEnviromentBricks() {
  for (const auto& env : _enviromentBricks) {
    if (!env || env->EnvBrickType != static_cast<int>(EnviromentBrickType::Hole)) continue;
    _hasHoleBricks = true;
    if (env->EnviromentHoleType != EnviromentBrickHoleType::Hole) _hasLiquid = true;
  }
}

// For a brick already on the board, the cell is ignored and at most its bounds are refreshed. For
// a new one the cell goes into the data given to Init; the transform is not moved here.
void LevelSectionBricks::AddOrUpdateBrickInLevelAtGridPositionLocal(Brick& brick, engine::Vector3Int cell,
                                                                    bool refreshBounds) {
  const bool inside = std::any_of(_bricksInsideSection.begin(), _bricksInsideSection.end(),
                                  [&](const engine::Ref<Brick>& b) { return b.Get() == &brick; });
  if (inside) {
    if (refreshBounds) brick.RefreshBounds();
  } else {
    BrickData data;
    data.PositionX = cell.x;
    data.PositionY = cell.y;
    data.PositionZ = cell.z;
    data.BrickHealthLevel = brick.BrickHealthLevel();
    data.Health = static_cast<float>(brick.GetMaxHealth());
    data.YLocalRotation = engine::Mathf::RoundToInt(brick.transform().localEulerAngles().y);
    // The data built above matters only to a brick that was never initialised. One coming in from
    // the waiting rows keeps the state it has.
    if (!brick.Initialized()) brick.Init(data, _levelSection.Get());
    _bricksInsideSection.emplace_back(&brick);
  }
  if (auto* section = _levelSection.Get())
    if (auto* pathfinding = section->_levelSectionPathfinding.Get()) pathfinding->UpdatePathfindingForDamageable(brick);
  // Removed from the waiting list after it has joined the inside list, so an entering brick is
  // never missing from both, and ends up in just one.
  std::erase_if(_bricksOutsideSection, [&](const engine::Ref<Brick>& b) { return b.Get() == &brick; });
}

void LevelSectionBricks::SectionComplete() {
  // Walks by index and reads the size anew each time, so the loop stays valid if a brick's
  // reaction adds to the list. The other index loops over this list have the same property.
  for (std::size_t i = 0; i < _bricksInsideSection.size(); ++i)
    if (Brick* brick = _bricksInsideSection[i].Get()) brick->OnSectionComplete();
}

// ---------------------------------------------------------------- counts and picks

bool LevelSectionBricks::HasAliveBricks() const {
  // Waiting bricks count too, so an empty board with bricks still to drop in is not finished.
  // Bricks that cannot take damage, or are not needed for completion, do not hold it up.
  for (const auto* list : {&_bricksInsideSection, &_bricksOutsideSection})
    for (const auto& ref : *list) {
      const Brick* brick = ref.Get();
      if (brick && brick->Alive() && brick->_brickConfig && brick->_brickConfig->CanTakeDamage &&
          brick->IsNeededForComplete())
        return true;
    }
  return false;
}

// Counts living bricks on the board whether or not they can take damage, so it can be above zero
// while HasAliveBricks is false.
int LevelSectionBricks::AliveBrickCount() const {
  return static_cast<int>(std::count_if(_bricksInsideSection.begin(), _bricksInsideSection.end(),
                                        [](const engine::Ref<Brick>& b) { return b && b->Alive(); }));
}

// Shuffles all living bricks and cuts the list, so no pick is repeated and a request for 3 with 2
// alive returns 2. A negative quantity gives an empty list.
std::vector<Brick*> LevelSectionBricks::GetRandomBricks(int quantity) const {
  std::vector<Brick*> alive;
  for (const auto& ref : _bricksInsideSection)
    if (Brick* b = ref.Get(); b && b->Alive()) alive.push_back(b);
  ListExtensions::Shuffle(alive);
  if (quantity < 0) quantity = 0;
  if (alive.size() > static_cast<std::size_t>(quantity)) alive.resize(static_cast<std::size_t>(quantity));
  return alive;
}

// ---------------------------------------------------------------- cells

bool LevelSectionBricks::Occupies(const Brick& brick, engine::Vector3Int cell, bool useCustomShape) {
  // A custom shape is tested box by box, so a gap between its boxes counts as free. Without the
  // flag the single box of DamageableBounds decides.
  if (useCustomShape && brick.UsesCustomShapeBounds()) {
    for (const auto& box : brick.CustomBrickBounds())
      if (GridBox::Contains(box, cell)) return true;
    return false;
  }
  return GridBox::Contains(brick.DamageableBounds(), cell);
}

// If living bricks overlap in a cell, the one earlier in the list wins. Dead bricks still in the
// list are passed over.
Brick* LevelSectionBricks::FindAlive(const std::vector<engine::Ref<Brick>>& list, engine::Vector3Int cell) const {
  for (std::size_t i = 0; i < list.size(); ++i) {
    Brick* brick = list[i].Get();
    if (brick && brick->Alive() && Occupies(*brick, cell, true)) return brick;
  }
  return nullptr;
}

Brick* LevelSectionBricks::GetAliveBrickInsideSectionAtGridPositionLocal(int x, int y, int z) const {
  return FindAlive(_bricksInsideSection, {x, y, z});
}

Brick* LevelSectionBricks::GetAliveBrickOutsideSectionAtGridPositionLocal(int x, int y, int z) const {
  return FindAlive(_bricksOutsideSection, {x, y, z});
}

// Unlike the alive queries, this one also returns a dead brick that is still listed, and it
// ignores custom shapes.
Brick* LevelSectionBricks::GetBrickAtGridPositionLocal(int x, int y, int z) const {
  for (const auto& ref : _bricksInsideSection)
    if (Brick* brick = ref.Get(); brick && GridBox::Contains(brick->DamageableBounds(), {x, y, z})) return brick;
  return nullptr;
}

// Only x and z are shifted, because the section's world cell has y 0 and levels are therefore the
// same in both systems.
Brick* LevelSectionBricks::GetBrickAtGridPositionWorld(engine::Vector3Int worldCell) const {
  const engine::Vector3Int origin = _levelSection ? _levelSection->WorldCell() : engine::Vector3Int{};
  return GetBrickAtGridPositionLocal(worldCell.x - origin.x, worldCell.y, worldCell.z - origin.z);
}

void LevelSectionBricks::FirstAliveInColumn(const std::vector<engine::Ref<Brick>>& list, int x, int z,
                                            std::array<Brick*, cMaxStackLevels>& first) {
  // One walk of the list answers every level at once: the first alive brick in list order
  // whose boxes hold (x, level, z), as the cell query gives it level by level.
  first.fill(nullptr);
  // Counts the levels that have an answer, so the walk can stop as soon as the array is full.
  int filled = 0;
  auto take = [&](Brick* brick, const engine::BoundsInt& box) {
    if (x < box.position.x || x >= box.position.x + box.size.x || z < box.position.z ||
        z >= box.position.z + box.size.z)
      return;
    // Levels outside the array are cut off before writing. A box with base level 1 and height 3
    // fills levels 1, 2 and 3; one that starts at -1 with height 3 fills 0 and 1.
    const int lo = std::max(0, box.position.y), hi = std::min(cMaxStackLevels, box.position.y + box.size.y);
    for (int y = lo; y < hi; ++y)
      if (!first[y]) {
        first[y] = brick;
        ++filled;
      }
  };
  for (std::size_t i = 0; i < list.size() && filled < cMaxStackLevels; ++i) {
    Brick* brick = list[i].Get();
    if (!brick || !brick->Alive()) continue;
    if (brick->UsesCustomShapeBounds())
      for (const auto& box : brick->CustomBrickBounds()) take(brick, box);
    else
      take(brick, brick->DamageableBounds());
  }
}

// A brick is listed once per level it fills, so one that is two levels high appears twice in the
// column.
std::vector<Brick*> LevelSectionBricks::GetAliveBricksInsideSectionAtXZPositionLocal(int x, int z) const {
  std::array<Brick*, cMaxStackLevels> first;
  FirstAliveInColumn(_bricksInsideSection, x, z, first);
  std::vector<Brick*> column;
  for (Brick* brick : first)
    if (brick) column.push_back(brick);
  SortByLevel(column);
  return column;
}

// The same level can hold one brick from each list; the stable sort then puts the inside brick
// first if their base levels are equal.
std::vector<Brick*> LevelSectionBricks::GetAliveBricksInsideOrOutsideSectionAtXZPositionLocal(int x, int z) const {
  std::array<Brick*, cMaxStackLevels> inside, outside;
  FirstAliveInColumn(_bricksInsideSection, x, z, inside);
  FirstAliveInColumn(_bricksOutsideSection, x, z, outside);
  std::vector<Brick*> column;
  for (Brick* brick : inside)
    if (brick) column.push_back(brick);
  for (Brick* brick : outside)
    if (brick) column.push_back(brick);
  SortByLevel(column);
  return column;
}

// Counts levels without a gap from the ground up. Bricks at levels 0 and 2 give 1, a brick two
// levels high on the ground gives 2, and a column with nothing at level 0 gives 0.
int LevelSectionBricks::GetHeightAtXZPositionLocal(int x, int z) const {
  std::array<Brick*, cMaxStackLevels> first;
  FirstAliveInColumn(_bricksInsideSection, x, z, first);
  int height = 0;
  while (height < cMaxStackLevels && first[height]) ++height;
  return height;
}

// Adds the x where the found brick begins, not the column searched: a brick two cells wide
// starting at x 3 adds 3 twice.
std::vector<int> LevelSectionBricks::GetAllXPositionsAtLowestHeight(int z) const {
  std::vector<int> xs;
  for (int x = 0; x < Width(); ++x)
    if (Brick* brick = GetAliveBrickInsideSectionAtGridPositionLocal(x, 0, z))
      xs.push_back(brick->DamageableBounds().position.x);
  return xs;
}

// Matches the brick's own grid cell rather than the space it fills, so a brick starting in row 7
// and two cells deep is not found for row 8.
std::vector<Brick*> LevelSectionBricks::GetBricksInRow(int z, int y) const {
  std::vector<Brick*> out;
  for (const auto& ref : _bricksInsideSection)
    if (Brick* b = ref.Get(); b && b->Alive() && b->GridPosition().y == y && b->GridPosition().z == z) out.push_back(b);
  return out;
}

std::vector<Brick*> LevelSectionBricks::GetBricksInColumn(int x, int y) const {
  std::vector<Brick*> out;
  for (const auto& ref : _bricksInsideSection)
    if (Brick* b = ref.Get(); b && b->Alive() && b->GridPosition().x == x && b->GridPosition().y == y) out.push_back(b);
  return out;
}

// A brick whose grid position is the cell itself belongs to both the row and the column, and so
// appears twice.
std::vector<Brick*> LevelSectionBricks::GetBricksInRowAndColumn(engine::Vector3Int cell) const {
  std::vector<Brick*> out = GetBricksInRow(cell.z, cell.y);
  const auto column = GetBricksInColumn(cell.x, cell.y);
  out.insert(out.end(), column.begin(), column.end());
  return out;
}

// Dead bricks still in the list are included, unlike in GetBricksInRow, and a row given twice
// returns its bricks twice.
std::vector<Brick*> LevelSectionBricks::GetBricksInRows(const std::vector<int>& rows) const {
  std::vector<Brick*> out;
  for (const auto& ref : _bricksInsideSection) {
    Brick* b = ref.Get();
    if (!b) continue;
    for (int z : rows)
      if (b->GridPosition().z == z) out.push_back(b);
  }
  return out;
}

std::vector<Brick*> LevelSectionBricks::GetBricksWithinBounds(const engine::BoundsInt& box) const {
  std::vector<Brick*> out;
  // The callback returns true to continue to the next cell; a brick spanning several cells of the
  // box is added at the first one.
  GridBox::ForEachCell(box, [&](engine::Vector3Int c) {
    if (Brick* b = GetAliveBrickInsideSectionAtGridPositionLocal(c.x, c.y, c.z); b && !Contains(out, b))
      out.push_back(b);
    return true;
  });
  return out;
}

// For each cell of the box, climbs from the cell's level by as many levels as the column is high.
// A box one level high on the ground under a stack of three therefore returns all three bricks.
std::vector<Brick*> LevelSectionBricks::GetFullBrickStackWithinBounds(const engine::BoundsInt& box) const {
  std::vector<Brick*> out;
  GridBox::ForEachCell(box, [&](engine::Vector3Int c) {
    for (int l = 0; l < GetHeightAtXZPositionLocal(c.x, c.z); ++l)
      if (Brick* b = GetAliveBrickInsideSectionAtGridPositionLocal(c.x, c.y + l, c.z); b && !Contains(out, b))
        out.push_back(b);
    return true;
  });
  return out;
}

// Measures from the brick's position, not from the nearest edge of its box, and a brick exactly at
// the radius is left out. If gridY is given, the brick's grid level must equal it.
std::vector<Brick*> LevelSectionBricks::GetAliveBricksInRadius(engine::Vector3 centre, float radius,
                                                               std::optional<int> gridY) const {
  std::vector<Brick*> out;
  for (const auto& ref : _bricksInsideSection) {
    Brick* b = ref.Get();
    if (!b || !b->Alive() || engine::Distance(b->Position(), centre) >= radius) continue;
    if (gridY && b->GridPosition().y != *gridY) continue;
    out.push_back(b);
  }
  return out;
}

// The level and the kind of environment brick play no part; a match in x and z is enough.
bool LevelSectionBricks::IsEnvironmentBrickAtXZPositionLocal(int x, int z) const {
  return std::any_of(_enviromentBricks.begin(), _enviromentBricks.end(),
                     [&](const auto& e) { return e && e->PositionX == x && e->PositionZ == z; });
}

// Also true for any cell outside the playable area. With an aiming row of 5 and an attack depth of
// 3 the first playable row is 8, so rows up to 7 answer true. Without a section the width is 0 and
// every cell answers true.
bool LevelSectionBricks::IsEnvironmentBrickAtXZPositionLocalOrWithinPlayableArea(int x, int z) const {
  auto* section = _levelSection.Get();
  const int firstRow = section ? section->AimingTriggerZPosition() + section->AttackPlayerZoneDepth() : 0;
  return IsEnvironmentBrickAtXZPositionLocal(x, z) || x >= Width() || x < 0 || z >= Depth() || z <= firstRow - 1;
}

// Compares floats exactly, so the position must lie on whole cell coordinates: x 3 can match, x
// 3.4 cannot. Its height is ignored.
bool LevelSectionBricks::IsEnvironmentBrickAtPositionWorld(engine::Vector3 position) const {
  const engine::Vector3Int origin = _levelSection ? _levelSection->WorldCell() : engine::Vector3Int{};
  return std::any_of(_enviromentBricks.begin(), _enviromentBricks.end(), [&](const auto& e) {
    return e && static_cast<float>(e->PositionX + origin.x) == position.x &&
           static_cast<float>(e->PositionZ + origin.z) == position.z;
  });
}

// ---------------------------------------------------------------- moving bricks

void LevelSectionBricks::ShiftBricksUp(const std::vector<Brick*>& bricks, float speed, int units) {
  // The completion callback runs after the move has ended, when the container or the brick may be
  // gone. It therefore captures refs and tests them instead of holding raw pointers.
  engine::Ref<LevelSectionBricks> self(this);
  for (Brick* brick : bricks) {
    if (!brick) continue;
    // An earlier move still running on this transform would pull against the new one.
    engine::Tween::KillTweensOf(&brick->transform());
    engine::Ref<Brick> ref(brick);
    // The target comes from the grid level, not from the current height, so a brick caught in
    // mid-move still lands on a whole level: grid level 1 raised by 1 unit ends at 2.
    engine::Tween::MoveY(brick->transform(), static_cast<float>(brick->GridPosition().y + units), speed)
        .SetEase(engine::Ease::OutBounce)
        .OnComplete([self, ref] {
          Brick* b = ref.Get();
          if (!b) return;
          // The bounds must follow the new height before pathfinding reads the brick.
          b->RefreshBounds();
          if (auto* container = self.Get())
            if (auto* section = container->_levelSection.Get())
              if (auto* pathfinding = section->_levelSectionPathfinding.Get())
                pathfinding->UpdatePathfindingForDamageable(*b);
        });
  }
}

// Lifts the bricks whose grid level is at or above the cell's. A tall brick that starts lower
// stays put even if it reaches into that level.
void LevelSectionBricks::ShiftBricksAtGridPositionLocalUp(engine::Vector3Int cell, float speed, int units) {
  auto column = GetAliveBricksInsideSectionAtXZPositionLocal(cell.x, cell.z);
  std::erase_if(column, [&](Brick* b) { return b->GridPosition().y < cell.y; });
  ShiftBricksUp(column, speed, units);
}

// ---------------------------------------------------------------- the roll

bool LevelSectionBricks::CheckBoundsOverlapAgainstBoundsList(const engine::BoundsInt& box,
                                                             const std::vector<engine::BoundsInt>& list) {
  for (const auto& reserved : list) {
    // The callback stops the walk at the first shared cell, so a result of false means the two
    // boxes overlap.
    const bool all = GridBox::ForEachCell(reserved, [&](engine::Vector3Int c) { return !GridBox::Contains(box, c); });
    if (!all) return true;
  }
  return false;
}

// Here the level counts as well: the environment brick's full cell has to lie in the box, unlike
// in the x and z lookups.
bool LevelSectionBricks::CheckFutureBoundsHitEnvironmentBrick(const engine::BoundsInt& box) const {
  return std::any_of(_enviromentBricks.begin(), _enviromentBricks.end(), [&](const auto& e) {
    return e && GridBox::Contains(box, {e->PositionX, e->PositionY, e->PositionZ});
  });
}

std::vector<Brick*> LevelSectionBricks::CheckFutureRollingBoundsForLevelBricks(int rollCount) {
  // _nextTurnRotatedBounds collects the cells claimed for after the roll. Bricks are visited from
  // the player's row outwards, so those in front claim first and those behind are tested against
  // them. Ground level alone is searched; stacked bricks follow their column in RollBricksRoutine.
  _nextTurnRotatedBounds.clear();
  std::vector<Brick*> rollable;
  const bool newMeta = _gameConfig && _gameConfig->NewMetaMode();
  for (int z = 0; z < Depth(); ++z) {
    for (int x = 0; x < Width(); ++x) {
      Brick* b = GetAliveBrickInsideSectionAtGridPositionLocal(x, 0, z);
      // A wide brick already accepted is met again in its next column. Without this check it would
      // be tested against its own claim and refused.
      if (!b || Contains(rollable, b)) continue;
      const BrickConfig* config = b->_brickConfig.get();
      // A brick that crushes what is in front is accepted without looking at other claims or at
      // environment bricks.
      if (config && config->CrushBricksInFrontWhenRolling) {
        rollable.push_back(b);
        continue;
      }
      if (newMeta)
        if (auto* states = b->DamagebleStates();
            states && (states->StateIsActive(StateType::Frozen) || states->StateIsActive(StateType::IceCubed)))
          continue;
      std::vector<engine::BoundsInt> predicted;
      if (b->UsesCustomShapeBounds())
        predicted = b->GetRolledCustomBoundsInt(rollCount);
      else
        predicted.push_back(b->GetRolledBrickBoundsInt(rollCount));
      for (const auto& f : predicted) {
        if (config && config->CanRoll && !b->IsBeingCarried() &&
            !CheckBoundsOverlapAgainstBoundsList(f, _nextTurnRotatedBounds) &&
            !CheckFutureBoundsHitEnvironmentBrick(f)) {
          rollable.push_back(b);
          _nextTurnRotatedBounds.push_back(f);
        } else {
          // A brick that stays claims the cells it stands on, which holds back those behind it.
          // For one roll with single-cell bricks in rows 8 and 9, the front one claims row 7 and
          // the other may take row 8; if the front one cannot roll, row 8 stays claimed and the
          // brick in row 9 stays too.
          _nextTurnRotatedBounds.push_back(b->DamageableBounds());
        }
      }
    }
  }
  return rollable;
}

void LevelSectionBricks::PreBricksRoll() {
  for (std::size_t i = 0; i < _bricksInsideSection.size(); ++i)
    if (Brick* b = _bricksInsideSection[i].Get()) b->PreBrickRoll();
}

// The prediction is made once, up front, and the routine works from that list. Both checks at the
// end run even when nothing could roll, and they wait for the roll because they read the bricks'
// resting places.
engine::Routine LevelSectionBricks::RollBricks(int rollCount) {
  std::vector<Brick*> rollable = CheckFutureRollingBoundsForLevelBricks(rollCount);
  if (!rollable.empty()) {
    auto handle = StartRoutine(RollBricksRoutine(rollCount, rollable));
    co_await handle;
  }
  CheckBricksAreAtGroundPosition();
  CheckIfBricksAreInsideSection();
}

// Prefers the turn's own clock, so time spent before the roll counts towards the cap. If no turn
// is running it measures from the start of the roll.
float LevelSectionBricks::TimeSinceTurnStart(double rollStart) const {
  if (auto* controller = Service<GameFlow>::Get(); controller && controller->TurnStarted())
    return controller->TimeSinceTurnStart();
  return static_cast<float>(engine::Time::time() - rollStart);
}

engine::Routine LevelSectionBricks::RollBricksRoutine(int rollCount, std::vector<Brick*> rollableBricks) {
  // The routine spans many frames in which bricks can be destroyed. Refs let isRollable compare
  // against what still exists instead of against stale pointers.
  std::vector<engine::Ref<Brick>> rollable(rollableBricks.begin(), rollableBricks.end());
  auto isRollable = [&](const Brick* b) {
    return std::any_of(rollable.begin(), rollable.end(), [&](const engine::Ref<Brick>& r) { return r.Get() == b; });
  };
  const double rollStart = engine::Time::time();
  Battle::PlaySound("RollBrickRumble", 0);
  bool warHorn = false;
  int rowCounter = 0;
  // Bricks still dropping in keep their rows; a drop that never lands is given up at the
  // turn's time cap so it cannot stall the game.
  for (std::size_t i = 0; i < _bricksInsideSection.size(); ++i) {
    // The ref is tested again after each frame, since the falling brick may disappear during the
    // wait.
    while (_bricksInsideSection[i] && _bricksInsideSection[i]->IsBeingDropped()) {
      // Once the cap is reached, any further brick still dropping is given up at once, without
      // another frame of waiting.
      if (TimeSinceTurnStart(rollStart) >= cMaxAllowedTimeForTurn) {
        engine::Log::Error("[LevelSectionBricks] A dropped brick did not land within the turn's " +
                           std::to_string(static_cast<int>(cMaxAllowedTimeForTurn)) + "s; rolling without it");
        break;
      }
      co_await engine::NextFrame();
    }
  }
  auto* section = _levelSection.Get();
  // Goes from the near row to the far one. Rolling lowers a brick's row, so a moved brick lands in
  // rows already handled and is not picked up again later in the walk.
  for (int z = 0; z < Depth(); ++z) {
    // Gathered anew for each row and not read after the wait below, so these raw pointers are used
    // within a single frame.
    std::vector<Brick*> row;
    for (int x = 0; x < Width(); ++x) {
      const auto column = GetAliveBricksInsideSectionAtXZPositionLocal(x, z);
      // A rollable ground brick brings its whole column along, so bricks stacked on it roll
      // although the prediction never listed them.
      for (Brick* entry : column)
        if (isRollable(entry)) row.insert(row.end(), column.begin(), column.end());
    }
    for (Brick* r : row) {
      // These bricks stay where they are but still count as part of the row for its sound and
      // delay.
      if (!r->_brickConfig || !r->_brickConfig->CanRoll || r->ForceNotRolling()) continue;
      r->RollBrick(rollCount);
      // Enemies riding on the brick move with it. The level test ties an enemy to one brick of a
      // stack: with single-level bricks at 0 and 1, an enemy at height 1.0 answers to the upper
      // one. One already landing from a roll is not sent off again.
      if (auto* enemies = section ? section->_levelSectionEnemies.Get() : nullptr)
        for (BoardEnemy* enemy : enemies->GetAliveEnemiesOnTopOfBoundsInt(r->DamageableBounds()))
          if (engine::Mathf::FloorToInt(enemy->transform().localPosition().y) == r->DamageableBounds().position.y &&
              !enemy->LandingFromRolling())
            enemy->MoveEnemyToRolledPosition(rollCount, *r);
      auto* trigger = section ? section->GetAimingTrigger() : nullptr;
      // The horn sounds at most once per roll, when a brick is about to reach the attack zone.
      // With the aiming trigger at z 5 and a zone depth of 3 the limit is 8: for one roll, a brick
      // at z 9 gives 9 - 1 = 8 and sets it off, while one at z 10 does not.
      if (trigger && !warHorn &&
          r->transform().localPosition().z - static_cast<float>(rollCount) <=
              trigger->transform().localPosition().z + static_cast<float>(section->AttackPlayerZoneDepth())) {
        Battle::PlaySound("WarHorn", 0);
        warHorn = true;
      }
    }
    // Empty rows cost no time and do not advance the counter. With bricks in rows 8, 9 and 12, the
    // roll sounds get 0, 1 and 2.
    if (!row.empty()) {
      Battle::PlaySound("RollBrick", rowCounter);
      ++rowCounter;
      co_await engine::WaitForSeconds(_brickRollDelayPerRow);
    }
  }
  // Allows half a second for each roll after the first, so a roll count of 3 waits 1 second.
  if (rollCount > 1) co_await engine::WaitForSeconds(static_cast<float>(rollCount - 1) * 0.5f);
  Battle::PlaySound("StopRollBrickRumble", 0);
  // Holds the roll open until the bricks' special routines are done, but no longer than the turn's
  // cap, so that a routine that never ends cannot block the turn.
  while (BricksAreDoingSpecialRoutine() && TimeSinceTurnStart(rollStart) < cMaxAllowedTimeForTurn)
    co_await engine::NextFrame();
}

void LevelSectionBricks::CheckBricksAreAtGroundPosition() {
  for (std::size_t i = 0; i < _bricksInsideSection.size(); ++i) {
    Brick* b = _bricksInsideSection[i].Get();
    if (!b) continue;
    const engine::BoundsInt bounds = b->DamageableBounds();
    const engine::Vector3Int g = b->GridPosition();
    // A brick at ground level, or one whose box has no width, has no footprint to search below and
    // goes straight to DecreaseYLevel.
    if (g.y < 1 || bounds.size.x < 1) {
      b->DecreaseYLevel();
      continue;
    }
    // One living brick under any cell of the footprint is enough. A brick two cells wide at level
    // 1 with support beneath just one of them stays up; with none it drops.
    bool held = false;
    for (int i2 = 0; i2 < bounds.size.x && !held; ++i2)
      for (int j = 0; j < bounds.size.z && !held; ++j)
        if (GetAliveBrickInsideSectionAtGridPositionLocal(g.x + i2, g.y - 1, g.z + j)) held = true;
    if (!held) b->DecreaseYLevel();
  }
}

void LevelSectionBricks::CheckIfBricksAreInsideSection() {
  for (std::size_t i = 0; i < _bricksInsideSection.size(); ++i)
    if (Brick* b = _bricksInsideSection[i].Get()) b->OutOfBoundsCheck();
}

// Asks the bricks on the board alone; a routine on a waiting brick does not delay the end of the
// roll.
bool LevelSectionBricks::BricksAreDoingSpecialRoutine() const {
  return std::any_of(_bricksInsideSection.begin(), _bricksInsideSection.end(),
                     [](const engine::Ref<Brick>& b) { return b && b->IsDoingSpecialRoutine(); });
}

}  // namespace Quenzo
