/*
 * Tracks a section's enemies in two lists, those on its grid and those still beyond its depth, and
 * passes battle events on to them. The lists are filled from a record or from the child objects,
 * and AddEnemy moves an enemy from outside to inside. Event calls walk only the inside list, so an
 * outside enemy hears nothing until it is moved. Init must come before CreateFromData, which keeps
 * no enemy without a section. The carrying routine spans frames and therefore checks its refs
 * again after each wait.
 */
#include "level/sections/LevelSectionEnemies.h"

#include <algorithm>

#include "combat/Hittable.h"
#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/objects/Brick.h"
#include "level/sections/BoardEnemy.h"
#include "level/sections/GridBox.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionData.h"

namespace Quenzo {

// Enemies still outside count too, so they keep this true before they ever enter. Living enemies
// that are not needed for completion are ignored.
bool LevelSectionEnemies::HasAliveEnemies() const {
  for (const auto* list : {&_enemiesInsideSection, &_enemiesOutsideSection})
    for (const auto& ref : *list)
      if (ref && ref->Alive() && ref->IsNeededForComplete()) return true;
  return false;
}

void LevelSectionEnemies::DestroyEverything() {
  while (transform().childCount() > 0) engine::DestroyImmediate(&transform().GetChild(0)->gameObject());
}

// Erasing from the outside list first keeps an enemy from standing in both lists, and the search
// before the insert makes a repeated call harmless.
void LevelSectionEnemies::AddEnemy(BoardEnemy& enemy) {
  std::erase_if(_enemiesOutsideSection, [&](const engine::Ref<BoardEnemy>& e) { return e.Get() == &enemy; });
  if (std::none_of(_enemiesInsideSection.begin(), _enemiesInsideSection.end(),
                   [&](const engine::Ref<BoardEnemy>& e) { return e.Get() == &enemy; }))
    _enemiesInsideSection.emplace_back(&enemy);
}

std::vector<BoardEnemy*> LevelSectionEnemies::GetAliveEnemiesInsideSectionAtXZPositionLocal(int x, int z) const {
  std::vector<BoardEnemy*> out;
  for (const auto& ref : _enemiesInsideSection)
    if (BoardEnemy* e = ref.Get(); e && e->Alive() && e->GridPosition().x == x && e->GridPosition().z == z)
      out.push_back(e);
  return out;
}

BoardEnemy* LevelSectionEnemies::GetAliveEnemyInsideSectionAtGridPositionLocal(engine::Vector3Int cell) const {
  for (const auto& ref : _enemiesInsideSection)
    if (BoardEnemy* e = ref.Get(); e && e->Alive() && e->GridPosition() == cell) return e;
  return nullptr;
}

std::vector<BoardEnemy*> LevelSectionEnemies::GetAliveEnemiesOnTopOfBoundsInt(const engine::BoundsInt& box) const {
  std::vector<BoardEnemy*> out;
  const engine::Vector3Int lo = GridBox::Low(box), hi = GridBox::High(box);
  for (const auto& ref : _enemiesInsideSection) {
    BoardEnemy* e = ref.Get();
    if (!e || !e->Alive()) continue;
    const engine::Vector3Int c = e->GridPosition();
    // The box is half-open, so x from 0 to 2 covers columns 0 and 1. The height must equal the
    // upper bound exactly: over a box from y 0 to 1, an enemy at y 1 is on top and one at y 2 is
    // not. Only the enemy's own grid cell is compared, not its size.
    if (c.x >= lo.x && c.x < hi.x && c.z >= lo.z && c.z < hi.z && c.y == hi.y) out.push_back(e);
  }
  return out;
}

namespace {

// Walks the list by index, reading its length afresh, so an enemy added on the way is reached.
template <class F>
void ForEachInside(const std::vector<engine::Ref<BoardEnemy>>& list, F&& f) {
  // A hook may lead to AddEnemy, whose insertion can reallocate the list and would invalidate the
  // iterators of a range-for. The enemy itself is not stored in the list, so the reference passed
  // to the hook is unaffected by that.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (BoardEnemy* e = list[i].Get()) f(*e);
}

}  // namespace

void LevelSectionEnemies::Init(LevelSection& section) { _levelSection = &section; }

void LevelSectionEnemies::CreateFromData(const LevelSectionData& record) {
  auto* finder = ConfigFinder::Instance();
  const AllDamageablesConfig* catalogue = finder ? finder->AllDamageablesConfig() : nullptr;
  LevelSection* section = _levelSection.Get();
  // The grid's y is the section's depth along z. With a depth of 8, a record at z 7 goes to the
  // inside list and one at z 8 to the outside list.
  const int depth = section ? section->GridSize().y : record.GridSize.y;
  for (const EnemyData& data : record.EnemyData) {
    const std::string id = data.ID.value_or("");
    const DamageablePrefab* prefab = catalogue ? catalogue->GetEnemyFromID(id) : nullptr;
    engine::GameObject* go = prefab && !prefab->Prefab.empty() ? prefab->Prefab.Instantiate(&transform()) : nullptr;
    // A missing template ends the whole build, leaving the enemies made so far in place. An
    // instance that cannot be used, below, costs only its own entry.
    if (!go) {
      engine::Log::Error("Could not find Enemy with ID '" + id + "'");
      return;
    }
    auto* enemy = go->GetComponent<BoardEnemy>();
    if (!enemy || !section) {
      engine::Log::Error("[LevelSectionEnemies] The template of enemy '" + id + "' has no board enemy on it");
      engine::DestroyImmediate(go);
      continue;
    }
    // Only a section in play starts its enemies; otherwise they are just put at their recorded
    // start position.
    if (section->_isPlaying)
      enemy->InitOnBoard(data, *section);
    else
      enemy->PositionEnemyAtStartPosition(data, *section);
    (data.GridPosition.z >= static_cast<float>(depth) ? _enemiesOutsideSection : _enemiesInsideSection)
        .emplace_back(enemy);
  }
}

// Rebuilds both lists from the child objects; clearing first keeps a second call from listing an
// enemy twice. The split uses the enemies' present cells, so these must be set beforehand.
void LevelSectionEnemies::FindEnemies(LevelSection& section) {
  _enemiesInsideSection.clear();
  _enemiesOutsideSection.clear();
  for (BoardEnemy* h : GetComponentsInChildren<BoardEnemy>(false)) {
    (h->GridPosition().z < section.GridSize().y ? _enemiesInsideSection : _enemiesOutsideSection).emplace_back(h);
  }
}

// Any living enemy inside counts here, including those not needed for completion, which
// HasAliveEnemies leaves out.
bool LevelSectionEnemies::HasAliveEnemiesInsideSection() const {
  for (const auto& ref : _enemiesInsideSection)
    if (ref && ref->Alive()) return true;
  return false;
}

// Dead or destroyed enemies never hold this up, and a section without enemies is ready at once.
bool LevelSectionEnemies::EnemiesPositionedAndReady() const {
  for (const auto* list : {&_enemiesInsideSection, &_enemiesOutsideSection})
    for (const auto& ref : *list)
      if (const BoardEnemy* e = ref.Get(); e && e->Alive() && !e->IsReady()) return false;
  return true;
}

// Being alive is not asked for, so an enemy that has died but is still in its routine counts as
// well.
bool LevelSectionEnemies::EnemiesAreDoingSpecialRoutine() const {
  for (const auto& ref : _enemiesInsideSection)
    if (ref && ref->IsDoingSpecialRoutine()) return true;
  return false;
}

BoardEnemy* LevelSectionEnemies::GetAliveEnemyOutsideSectionAtGridPositionLocal(engine::Vector3Int cell) const {
  for (const auto& ref : _enemiesOutsideSection)
    if (BoardEnemy* e = ref.Get(); e && e->Alive() && e->GridPosition() == cell) return e;
  return nullptr;
}

// Compares the position in the enemy's record rather than its present cell, and includes dead
// enemies. The match is exact, so a recorded x of 2.5 belongs to no column.
std::vector<BoardEnemy*> LevelSectionEnemies::GetEnemiesStartPositionAtXZPositionLocal(int x, int z) const {
  std::vector<BoardEnemy*> out;
  for (const auto& ref : _enemiesInsideSection)
    if (BoardEnemy* e = ref.Get(); e && e->RecordOnBoard().GridPosition.x == static_cast<float>(x) &&
                                   e->RecordOnBoard().GridPosition.z == static_cast<float>(z))
      out.push_back(e);
  return out;
}

// The centre is compared with transform positions, not grid cells, so it must be given in the same
// space. The limit is strict: an enemy exactly 3 away is not within radius 3. A given grid height
// restricts the result to that layer; without one all heights count.
std::vector<BoardEnemy*> LevelSectionEnemies::GetAliveEnemiesInRadius(engine::Vector3 centrePoint, int radius,
                                                                      std::optional<int> gridYPosition) const {
  std::vector<BoardEnemy*> out;
  for (const auto& ref : _enemiesInsideSection) {
    BoardEnemy* e = ref.Get();
    if (!e || !e->Alive()) continue;
    if (gridYPosition && *gridYPosition != e->GridPosition().y) continue;
    if (engine::Distance(centrePoint, e->transform().position()) < static_cast<float>(radius)) out.push_back(e);
  }
  return out;
}

BoardEnemy* LevelSectionEnemies::GetAliveEnemyOnTopOfBoundsPosition(const engine::BoundsInt& bounds) const {
  const engine::Vector3Int lo = GridBox::Low(bounds), hi = GridBox::High(bounds);
  if (lo.x >= hi.x || lo.y >= hi.y || lo.z >= hi.z) return nullptr;
  for (int z = lo.z; z < hi.z; ++z)
    for (int y = lo.y; y < hi.y; ++y)
      for (int x = lo.x; x < hi.x; ++x)
        for (const auto& ref : _enemiesInsideSection)
          if (BoardEnemy* e = ref.Get(); e && e->Alive() && e->GridPosition().x == x && e->GridPosition().z == z)
            return e;
  return nullptr;
}

// Life is checked just before each call, so an enemy killed by an earlier enemy's hook in the same
// pass is skipped. The other turn hooks work the same way.
void LevelSectionEnemies::BattleBegin() {
  ForEachInside(_enemiesInsideSection, [](BoardEnemy& e) {
    if (e.Alive()) e.BattleBegin();
  });
}

void LevelSectionEnemies::EnemyTurnStart() {
  ForEachInside(_enemiesInsideSection, [](BoardEnemy& e) {
    if (e.Alive()) e.EnemyTurnStart();
  });
}

void LevelSectionEnemies::EnemyLateTurnStart() {
  ForEachInside(_enemiesInsideSection, [](BoardEnemy& e) {
    if (e.Alive()) e.EnemyLateTurn();
  });
}

// Friendly enemies are left out of this event, though they do receive the turn and firing calls.
void LevelSectionEnemies::PlayerEnteredAimMode() {
  ForEachInside(_enemiesInsideSection, [](BoardEnemy& e) {
    if (e.Alive() && !e.IsFriend()) e.PlayerEnteredAimMode();
  });
}

void LevelSectionEnemies::PlayerFiredBalls() {
  ForEachInside(_enemiesInsideSection, [](BoardEnemy& e) {
    if (e.Alive()) e.PlayerFiredBalls();
  });
}

// An enemy in the middle of a special routine is passed over, so its pathfinding is not refreshed
// under it.
void LevelSectionEnemies::RefreshEnemyPathfinding() {
  ForEachInside(_enemiesInsideSection, [](BoardEnemy& e) {
    if (e.Alive() && !e.IsDoingSpecialRoutine()) e.RefreshPathFindingFSM();
  });
}

// The condition is having movement tools, not being alive, so the flag also reaches a dead enemy
// that has them.
void LevelSectionEnemies::SetIfEnemiesCanMove(bool canMove) {
  ForEachInside(_enemiesInsideSection, [canMove](BoardEnemy& e) {
    if (e.HasMovementTools()) e.CanMove(canMove);
  });
}

engine::Routine LevelSectionEnemies::CheckForCarriedDamageable(int waitLimitFrames) {
  // Works on a copy of both lists, because they may change while the routine is suspended. The
  // copied refs still show when an enemy is gone, but enemies added after this point are not
  // visited.
  std::vector<engine::Ref<BoardEnemy>> all = _enemiesInsideSection;
  all.insert(all.end(), _enemiesOutsideSection.begin(), _enemiesOutsideSection.end());
  for (const auto& ref : all) {
    BoardEnemy* e = ref.Get();
    if (!e || !e->Alive()) continue;
    if (!e->HasMovementTools()) {
      engine::Log::Warning("[LevelSectionEnemies] Enemy '" + e->name() + "' has no movement tools; it carries nothing");
      continue;
    }
    int waited = 0;
    // The ref is tested before the pointer is used, since the enemy may be destroyed during the
    // awaited frame. The limit applies to each enemy separately: with a limit of 60, two enemies
    // that never get ready hold the routine for 120 frames. A limit of 0 does not wait.
    while (ref.Get() && !e->MovementToolsInitialized() && waited < waitLimitFrames) {
      co_await engine::NextFrame();
      ++waited;
    }
    // The loop also ends when the enemy has vanished, so the pointer is fetched again before
    // further use.
    e = ref.Get();
    if (!e) continue;
    if (!e->MovementToolsInitialized()) {
      engine::Log::Warning("[LevelSectionEnemies] Enemy '" + e->name() +
                           "' never got its movement ready; it carries nothing");
      continue;
    }
    if (!e->RecordOnBoard().TakeOwnershipOfDamagablesAbove) continue;
    // Looked up after the wait, and for each enemy anew, because the section may have gone in the
    // meantime.
    LevelSection* section = _levelSection.Get();
    auto* bricks = section ? section->Bricks() : nullptr;
    if (!bricks) continue;
    const engine::Vector3Int cell = e->GridPosition();
    std::vector<Brick*> above;
    for (Brick* b : bricks->GetAliveBricksInsideOrOutsideSectionAtXZPositionLocal(cell.x, cell.z))
      if (b->GridPosition().y > cell.y) above.push_back(b);
    // Bricks are handed over from the lowest up: for an enemy at y 0 with bricks found at y 3, 1
    // and 2, the order becomes 1, 2, 3. Bricks at equal height keep the order in which they were
    // found.
    std::stable_sort(above.begin(), above.end(),
                     [](Brick* a, Brick* b) { return a->GridPosition().y < b->GridPosition().y; });
    // A vector of Brick pointers does not convert to one of Hittable pointers, so a new one is
    // built element by element. The call is made with an empty list when nothing stands above.
    e->TakeOwnershipAndCarryDamagables(std::vector<Hittable*>(above.begin(), above.end()));
  }
}

}  // namespace Quenzo
