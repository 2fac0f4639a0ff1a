#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class BoardEnemy;
class LevelSection;
class LevelSectionData;

// The enemy container of a section. Creating enemies from records and their turns come
// with the enemies' own work; the board asks it the questions below.
class LevelSectionEnemies : public engine::Component {
 public:
  engine::Ref<LevelSection> _levelSection;
  std::vector<engine::Ref<BoardEnemy>> _enemiesInsideSection;
  std::vector<engine::Ref<BoardEnemy>> _enemiesOutsideSection;

  const std::vector<engine::Ref<BoardEnemy>>& EnemiesInsideSection() const { return _enemiesInsideSection; }
  const std::vector<engine::Ref<BoardEnemy>>& EnemiesOutsideSection() const { return _enemiesOutsideSection; }
  bool HasEnemies() const { return !_enemiesInsideSection.empty() || !_enemiesOutsideSection.empty(); }
  // An alive enemy, inside or outside, that is needed for completion.
  bool HasAliveEnemies() const;

  void DestroyEverything();
  void Init(LevelSection& section);
  // Creates the record's enemies from their templates; an unknown id stops the rest.
  virtual void CreateFromData(const LevelSectionData& record);
  void FindEnemies(LevelSection& section);
  void AddEnemy(BoardEnemy& enemy);
  bool HasAliveEnemiesInsideSection() const;
  bool EnemiesPositionedAndReady() const;
  bool EnemiesAreDoingSpecialRoutine() const;
  BoardEnemy* GetAliveEnemyOutsideSectionAtGridPositionLocal(engine::Vector3Int cell) const;
  std::vector<BoardEnemy*> GetEnemiesStartPositionAtXZPositionLocal(int x, int z) const;
  std::vector<BoardEnemy*> GetAliveEnemiesInRadius(engine::Vector3 centrePoint, int radius,
                                                   std::optional<int> gridYPosition = std::nullopt) const;
  BoardEnemy* GetAliveEnemyOnTopOfBoundsPosition(const engine::BoundsInt& bounds) const;
  // ---- events passed on to the enemies on the board
  void BattleBegin();
  void EnemyTurnStart();
  void EnemyLateTurnStart();
  void PlayerEnteredAimMode();
  void PlayerFiredBalls();
  void SetIfEnemiesCanMove(bool canMove);
  // Enemies set up to do so carry the bricks stacked above them. An enemy that cannot report
  // its movement ready within `waitLimitFrames` is passed over with a line.
  engine::Routine CheckForCarriedDamageable(int waitLimitFrames = 300);
  std::vector<BoardEnemy*> GetAliveEnemiesInsideSectionAtXZPositionLocal(int x, int z) const;
  BoardEnemy* GetAliveEnemyInsideSectionAtGridPositionLocal(engine::Vector3Int cell) const;
  // Alive inside enemies whose cell lies on top of the box (its x and z, one level above).
  std::vector<BoardEnemy*> GetAliveEnemiesOnTopOfBoundsInt(const engine::BoundsInt& box) const;
  // Every alive enemy inside the board that is not busy recomputes its path.
  virtual void RefreshEnemyPathfinding();
};

}  // namespace Quenzo
