#pragma once
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "level/sections/LevelSectionCustomLogics.h"

namespace Quenzo {

class Brick;
class EnemyBossBorgKing;

// The final boss fight: the boss must die. Four rows of bricks guard it; the front two start
// dead, and each enemy turn the dead bricks of one row (turn mod 4) come back where they
// first stood, a tenth of a second apart.
class BossBattleBorgKingFinal : public CustomSectionLogic {
 public:
  static constexpr float cReviveGap = 0.1f;

  engine::Ref<EnemyBossBorgKing> _boss;
  std::vector<engine::Ref<Brick>> _frontRowBricks, _middleRowBricks, _backRowBricks, _farBackRowBricks;
  std::map<const Brick*, engine::Vector3Int> _initialBrickPositions;

  const std::vector<engine::Ref<Brick>>& FrontRowBricks() const { return _frontRowBricks; }
  const std::vector<engine::Ref<Brick>>& MiddleRowBricks() const { return _middleRowBricks; }
  const std::vector<engine::Ref<Brick>>& BackRowBricks() const { return _backRowBricks; }
  const std::vector<engine::Ref<Brick>>& FarBackRowBricks() const { return _farBackRowBricks; }

  void Init(const CustomSectionLogicData& data, LevelSection& section) override;
  void BattleBegin() override {}
  void EnemyTurnBegin() override;

 private:
  // The section's first four brick rows from the front, when the template holds none.
  void TakeGuardRows(LevelSection& section);
  const std::vector<engine::Ref<Brick>>& RowOfTurn(int turn) const;
  engine::Routine EnemyTurnRoutine();
};

}  // namespace Quenzo
