#pragma once
#include <string>
#include <vector>

#include "level/sections/LevelSectionCustomLogics.h"

namespace Quenzo {

class Brick;
class EnemyBossBorgKing;

// The first boss fight: the boss hovers above the board and need not die. After every roll
// the next hidden row behind the board comes down onto the first brick row, under a flame
// sweep of the boss.
class BossBattleBorgKingBattleOne : public CustomSectionLogic {
 public:
  // The hidden rows laid out behind the board when the logic's template holds none.
  static constexpr int cHiddenRows = 4;
  static constexpr float cHiddenBrickHealth = 20;

  engine::Ref<EnemyBossBorgKing> _boss;
  std::vector<engine::Ref<Brick>> _bricks;
  int _firstBrickZ = 99;
  // Where the laid-out hidden rows begin; below 0, the board's last row but one.
  int _hiddenRowsZ = -1;
  std::string _hiddenBrickID = "brick-standard";

  const std::vector<engine::Ref<Brick>>& Bricks() const { return _bricks; }
  int FirstBrickZ() const { return _firstBrickZ; }

  void Init(const CustomSectionLogicData& data, LevelSection& section) override;
  void BattleBegin() override {}
  void PostBricksRolled() override;
  // Shows the hidden bricks of row `newRowZ` in `column`, `turn` rows nearer the player; how
  // many it showed.
  int RevealColumn(int column, int newRowZ, int turn);

 private:
  void LayHiddenRows(LevelSection& section);
  engine::Routine AddNewBricksRoutine();
};

// Registers the boss fights' logic templates under the names the spawnables catalogue
// gives them.
void RegisterBossLogicTemplates();

}  // namespace Quenzo
