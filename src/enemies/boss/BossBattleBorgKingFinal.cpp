/*
 * Rebuilds the boss's guard of bricks one row per enemy turn while the boss attacks. Init sorts
 * the bricks into four row lists, adds them and the boss to the section, kills the front two rows
 * and notes the starting cell of the bricks in all four. EnemyTurnBegin then starts a routine that
 * picks a list by turn number and puts its dead bricks back on the noted cells.
 */
#include "enemies/boss/BossBattleBorgKingFinal.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

#include "enemies/boss/EnemyBossBorgKing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnemies.h"

namespace Quenzo {

namespace {

// Rounding gives whole cells even when a position is slightly off: 2.9999 becomes 3, where a plain
// cast would give 2.
engine::Vector3Int RoundedCell(const Brick& brick) {
  const engine::Vector3 p = brick.transform().localPosition();
  // Halves go to the even number.
  return {static_cast<int>(std::nearbyint(p.x)), static_cast<int>(std::nearbyint(p.y)),
          static_cast<int>(std::nearbyint(p.z))};
}

// A brick that no longer exists becomes a null entry, so the result is as long as the row.
std::vector<Brick*> Raw(const std::vector<engine::Ref<Brick>>& row) {
  std::vector<Brick*> out;
  out.reserve(row.size());
  for (const auto& ref : row) out.push_back(ref.Get());
  return out;
}

}  // namespace

void BossBattleBorgKingFinal::TakeGuardRows(LevelSection& section) {
  const LevelSectionBricks* bricks = section.Bricks();
  if (!bricks) return;
  // The set drops duplicates and sorts by z, lowest first. Living bricks in rows 5, 7, 8, 9 and 11
  // fill front, middle, back and far back from 5, 7, 8 and 9, and row 11 is left out; with fewer
  // than four rows the last lists stay empty.
  std::set<int> rows;
  for (const auto& ref : bricks->BricksInsideSection())
    if (const Brick* brick = ref.Get(); brick && brick->Alive()) rows.insert(brick->GridPosition().z);
  std::vector<std::vector<engine::Ref<Brick>>*> lists = {&_frontRowBricks, &_middleRowBricks, &_backRowBricks,
                                                         &_farBackRowBricks};
  auto row = rows.begin();
  for (std::size_t i = 0; i < lists.size() && row != rows.end(); ++i, ++row)
    for (const auto& ref : bricks->BricksInsideSection())
      if (Brick* brick = ref.Get(); brick && brick->Alive() && brick->GridPosition().z == *row)
        lists[i]->emplace_back(brick);
}

void BossBattleBorgKingFinal::Init(const CustomSectionLogicData& data, LevelSection& section) {
  CustomSectionLogic::Init(data, section);
  if (!_boss)
    if (const auto* enemies = section.Enemies())
      for (const auto& ref : enemies->EnemiesInsideSection())
        if (BoardEnemy* enemy = ref.Get(); enemy && !_boss) _boss = enemy->GetComponent<EnemyBossBorgKing>();
  // One filled list is enough to keep the preset rows as they are, even if the other three are
  // empty.
  if (_frontRowBricks.empty() && _middleRowBricks.empty() && _backRowBricks.empty() && _farBackRowBricks.empty())
    TakeGuardRows(section);
  for (const auto* row : {&_frontRowBricks, &_middleRowBricks, &_backRowBricks, &_farBackRowBricks})
    AddBricksToSection(Raw(*row));
  if (EnemyBossBorgKing* boss = _boss.Get())
    AddEnemyToSection(*boss);
  else
    engine::Log::Error("[BossBattleBorgKingFinal] Section '" + section.UniqueID() + "' has no boss to fight");
  for (const auto* row : {&_frontRowBricks, &_middleRowBricks})
    for (const auto& ref : *row)
      if (Brick* brick = ref.Get()) {
        brick->InstantKill();
        _initialBrickPositions[brick] = RoundedCell(*brick);
      }
  // These rows stay alive, but their cells are noted now, before play can move them, so that a
  // later revival finds the starting place.
  for (const auto* row : {&_backRowBricks, &_farBackRowBricks})
    for (const auto& ref : *row)
      if (const Brick* brick = ref.Get()) _initialBrickPositions[brick] = RoundedCell(*brick);
}

const std::vector<engine::Ref<Brick>>& BossBattleBorgKingFinal::RowOfTurn(int turn) const {
  // The remainder of a negative number is negative in C++, so 4 is added and the remainder taken
  // again: -1 gives -1, then 3, the far back row. Turn 6 gives 2, the back row.
  switch (((turn % 4) + 4) % 4) {
    case 0:
      return _frontRowBricks;
    case 1:
      return _middleRowBricks;
    case 2:
      return _backRowBricks;
    default:
      return _farBackRowBricks;
  }
}

void BossBattleBorgKingFinal::EnemyTurnBegin() {
  const EnemyBossBorgKing* boss = _boss.Get();
  if (boss && boss->Alive()) StartRoutine(EnemyTurnRoutine());
}

engine::Routine BossBattleBorgKingFinal::EnemyTurnRoutine() {
  _isRunningEnemyTurnRoutine = true;
  // The attack runs in its own routine, so the bricks start to return during the battle cry
  // instead of after it.
  if (EnemyBossBorgKing* boss = _boss.Get()) boss->CustomAttack();
  const LevelSection* section = _levelSection.Get();
  const int turn = section ? section->CurrentTurn() : 0;
  // A copy: a revived brick may change what the lists hold.
  const std::vector<engine::Ref<Brick>> row = RowOfTurn(turn);
  static constexpr const char* cRowNames[] = {"front", "middle", "back", "far back"};
  const char* rowName = cRowNames[((turn % 4) + 4) % 4];
  int revived = 0;
  for (const auto& ref : row) {
    // Looked up afresh after each wait, because a brick can vanish while the routine is paused.
    Brick* brick = ref.Get();
    if (!brick) continue;
    if (!brick->Alive()) {
      ++revived;
      const auto at = _initialBrickPositions.find(brick);
      // The brick is moved home before it revives, so it does not come alive where it died.
      if (at != _initialBrickPositions.end())
        brick->transform().SetLocalPosition(
            {static_cast<float>(at->second.x), static_cast<float>(at->second.y), static_cast<float>(at->second.z)});
      brick->ReviveToFullHealth();
      // Back on the board it rolls and blocks like any other brick.
      AddBrickToSection(brick);
    }
    // Living bricks take up a gap too; just the vanished ones are skipped. A row of 8 existing
    // bricks therefore lasts about 0.8 seconds however many were dead.
    co_await engine::WaitForSeconds(cReviveGap);
  }
  engine::Log::Info(fmt::format("[BossBattleBorgKingFinal] Turn {}: {} of the {} row's {} bricks revived", turn,
                                revived, rowName, row.size()));
  _isRunningEnemyTurnRoutine = false;
}

}  // namespace Quenzo
