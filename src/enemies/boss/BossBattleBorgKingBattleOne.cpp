/*
 * Keeps rows of bricks switched off behind the board and brings one down per roll while the boss
 * sweeps its flame across. Init gathers boss and bricks and records the lowest hidden row in
 * _firstBrickZ; PostBricksRolled starts a routine that picks a row from that number and the
 * current turn. The boss's FlameRow drives the timing: it calls back with a column number, and
 * RevealColumn shows the bricks there. Init has to come first, since the routine relies on the
 * boss, the bricks and _firstBrickZ it sets.
 */
#include "enemies/boss/BossBattleBorgKingBattleOne.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "enemies/boss/BossBattleBorgKingFinal.h"
#include "enemies/boss/EnemyBossBorgKing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionData.h"
#include "level/sections/LevelSectionEnemies.h"

namespace Quenzo {

namespace {

// The boss among the section's enemies, inside or waiting.
EnemyBossBorgKing* FindBoss(const LevelSection& section) {
  // Enemies inside the section are searched before those waiting outside, so a boss on the board
  // wins over a waiting one.
  const auto* enemies = section.Enemies();
  if (!enemies) return nullptr;
  for (const auto* list : {&enemies->EnemiesInsideSection(), &enemies->EnemiesOutsideSection()})
    for (const auto& ref : *list)
      if (BoardEnemy* enemy = ref.Get())
        if (auto* boss = enemy->GetComponent<EnemyBossBorgKing>()) return boss;
  return nullptr;
}

}  // namespace

// The rows wait behind the board's last row but one (the boss hovers over the last), one
// row a turn, every other column, shifting by one each row.
void BossBattleBorgKingBattleOne::LayHiddenRows(LevelSection& section) {
  // Without a finder, a catalogue, this brick ID or the section's brick holder nothing is laid,
  // and the fight goes on with no hidden rows.
  const auto* catalogue = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllDamageablesConfig() : nullptr;
  const DamageablePrefab* prefab = catalogue ? catalogue->GetBrickPrefabFromID(_hiddenBrickID) : nullptr;
  LevelSectionBricks* bricks = section.Bricks();
  if (!prefab || !bricks) {
    engine::Log::Error("[BossBattleBorgKingBattleOne] No brick '" + _hiddenBrickID + "' to lay the hidden rows with");
    return;
  }
  // On a board 10 deep the default gives 10 - 2 = 8, so the four rows take z 8 to 11; a very
  // shallow board starts at 0.
  const int firstRow = _hiddenRowsZ >= 0 ? _hiddenRowsZ : std::max(section.GridSize().y - 2, 0);
  for (int row = 0; row < cHiddenRows; ++row)
    for (int x = row % 2; x < section.GridSize().x; x += 2) {
      engine::GameObject* go = engine::ObjectPool::Instance().Spawn(prefab->Prefab.name, &bricks->transform());
      Brick* brick = go ? go->GetComponent<Brick>() : nullptr;
      // A spawned object that carries no Brick goes straight back to the pool, and its cell stays
      // empty.
      if (!brick) {
        if (go) engine::ObjectPool::Instance().Despawn(go);
        continue;
      }
      // A configuration the spawned brick already carries is kept; the catalogue's fills in just
      // when there is none.
      if (!brick->_brickConfig) brick->_brickConfig = prefab->BrickConfig;
      BrickData data;
      data.ID = _hiddenBrickID;
      data.Health = cHiddenBrickHealth;
      data.PositionX = x;
      data.PositionZ = firstRow + row;
      go->transform().SetLocalPosition({static_cast<float>(x), 0, static_cast<float>(firstRow + row)});
      brick->Init(data, &section);
      _bricks.emplace_back(brick);
    }
}

void BossBattleBorgKingBattleOne::Init(const CustomSectionLogicData& data, LevelSection& section) {
  CustomSectionLogic::Init(data, section);
  // A boss or bricks already held by the logic are kept; the search and the laying are fallbacks.
  if (!_boss) _boss = FindBoss(section);
  if (_bricks.empty()) LayHiddenRows(section);
  if (EnemyBossBorgKing* boss = _boss.Get()) {
    AddEnemyToSection(*boss);
    boss->SetNotNeededKillForComplete();
  } else {
    engine::Log::Error("[BossBattleBorgKingBattleOne] Section '" + section.UniqueID() + "' has no boss to fight");
  }
  for (const auto& ref : _bricks)
    if (Brick* brick = ref.Get()) {
      // Laid and preset bricks alike are switched off here, which is why the laying has to come
      // before this loop.
      brick->gameObject().SetActive(false);
      // For rows 8 to 11 this ends at 8, which is both the row the bricks come down onto and the
      // base for choosing the next hidden row.
      _firstBrickZ = std::min(_firstBrickZ, brick->GridPosition().z);
    }
  if (EnemyBossBorgKing* boss = _boss.Get()) boss->Hover();
}

// Once the boss is dead or gone no further sweep starts, so the rows still hidden stay hidden.
void BossBattleBorgKingBattleOne::PostBricksRolled() {
  const EnemyBossBorgKing* boss = _boss.Get();
  if (boss && boss->Alive()) StartRoutine(AddNewBricksRoutine());
}

// The move is along z alone and as long as the turn number: on turn 2, with _firstBrickZ at 8,
// bricks of row 10 move 2 nearer and land on row 8. Bricks sharing the cell are all shown and
// counted.
int BossBattleBorgKingBattleOne::RevealColumn(int column, int newRowZ, int turn) {
  int shown = 0;
  for (const auto& ref : _bricks) {
    Brick* brick = ref.Get();
    if (!brick) continue;
    const engine::Vector3Int cell = brick->GridPosition();
    if (cell.z != newRowZ || cell.x != column) continue;
    brick->gameObject().SetActive(true);
    brick->transform().SetLocalPosition(brick->transform().localPosition() -
                                        engine::Vector3(0, 0, static_cast<float>(turn)));
    // The bounds are refreshed after the move, so that they follow the brick to its new row before
    // it joins the section.
    brick->RefreshBounds();
    AddBrickToSection(brick);
    brick->AnimateScaleIn();
    ++shown;
  }
  return shown;
}

engine::Routine BossBattleBorgKingBattleOne::AddNewBricksRoutine() {
  _isRunningEnemyTurnRoutine = true;
  LevelSection* section = _levelSection.Get();
  EnemyBossBorgKing* boss = _boss.Get();
  if (section && boss) {
    const int turn = section->CurrentTurn();
    // Turn 1 picks the second hidden row, turn 2 the third; past the last hidden row nothing
    // matches, and the flame sweeps without revealing anything.
    const int newRowZ = _firstBrickZ + turn;
    // The sweep lasts many frames, so the callback checks this reference before touching the
    // logic.
    engine::Ref<BossBattleBorgKingBattleOne> self(this);
    // The callback and the log line after the wait share this one counter, whichever copy of the
    // callback does the counting.
    auto shown = std::make_shared<int>(0);
    engine::Log::Info(
        fmt::format("[BossBattleBorgKingBattleOne] Turn {}: the boss's flame sweeps row {}", turn, _firstBrickZ));
    auto sweep = boss->FlameRow(_firstBrickZ, section->GridSize().x, [self, newRowZ, turn, shown](int column) {
      if (self) *shown += self->RevealColumn(column, newRowZ, turn);
    });
    co_await std::move(sweep);
    engine::Log::Info(
        fmt::format("[BossBattleBorgKingBattleOne] Turn {}: {} hidden bricks of row {} came down onto row {}", turn,
                    *shown, newRowZ, _firstBrickZ));
  }
  // Also reached when section or boss is gone, so the flag does not stay set after a turn with no
  // sweep.
  _isRunningEnemyTurnRoutine = false;
}

void RegisterBossLogicTemplates() {
  // The check makes a repeated call harmless: a name already registered keeps its template.
  if (!engine::Templates::Exists("SectionLogic-boss-ogre-one"))
    engine::Templates::Register("SectionLogic-boss-ogre-one", [](engine::GameObject& go) {
      go.AddComponent<BossBattleBorgKingBattleOne>()->_id = "logic-boss-ogre-one";
    });
  if (!engine::Templates::Exists("SectionLogic-boss-ogre-final"))
    engine::Templates::Register("SectionLogic-boss-ogre-final", [](engine::GameObject& go) {
      go.AddComponent<BossBattleBorgKingFinal>()->_id = "logic-boss-ogre-final";
    });
}

}  // namespace Quenzo
