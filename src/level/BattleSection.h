#pragma once
#include <set>
#include <string>

#include "combat/BattleBoard.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class Brick;
class Projectile;

// What the shell asks of the battle being fought: its begin, the steps of the enemy turn,
// what the turn waits for, the drop-in of the waiting rows and what the bot reads. The
// level's section implements it, so the shell never needs the section's own containers.
//
// The section being fought is reached as `BattleSection::Active()`; `MakeActive()`
// registers it as `Service<BattleSection>` as well as the combat board.
class BattleSection : public BattleBoard {
 public:
  ~BattleSection() override;

  void MakeActive() override;
  // The registered section while it is also the board being fought, else none.
  static BattleSection* Active();
  // The active section when it is this very board, else none (a board of another kind).
  static BattleSection* Of(const BattleBoard& board);

  // ---------------------------------------------------------------- the battle
  // The character has begun the battle (its first aim at the line).
  virtual void BattleBegin() = 0;
  virtual bool HasBattleBegun() const = 0;
  // From 1, counted up at the end of each enemy turn.
  virtual int CurrentTurn() const = 0;

  // ---------------------------------------------------------------- the enemy turn, in its order
  // The player's volley is under way: the section's logics hear of it.
  virtual void EnemyTurnBegin() = 0;
  virtual void PreBricksRoll() = 0;
  // An enemy needed for completion is alive, inside or beyond the board.
  virtual bool HasAliveEnemies() const = 0;
  virtual void EnemyTurnStart() = 0;
  virtual engine::Routine RollBricks(int rollCount) = 0;
  virtual void EnemyLateTurnStart() = 0;
  // The waiting rows that have room drop in.
  virtual engine::Routine AddDamageablesToLevelSectionRoutine() = 0;
  virtual void PostBricksRolled() = 0;
  virtual void EnemyTurnEnd() = 0;
  virtual void IncrimentTurn() = 0;

  // ---------------------------------------------------------------- what the turn waits for
  virtual bool BricksAreDoingSpecialRoutine() const = 0;
  virtual bool EnemiesAreDoingSpecialRoutine() const = 0;
  virtual bool CustomLogicsAreDoingSpecialRoutine() const = 0;
  virtual bool HasAliveDamageablesInsideSection() const = 0;
  virtual bool HasAliveDamageablesOutsideSection() const = 0;

  // ---------------------------------------------------------------- newcomers
  // A brick has landed over the local box: the enemies standing in it are squashed.
  virtual void SquashEnemiesWithin(const engine::BoundsInt& box) = 0;
  // A brick rises from the ground into its cells: what stands there goes up by its
  // height over `duration` seconds.
  virtual void ShiftStackAboveRisingBrick(Brick& riser, float duration) = 0;
  // A dropped ball stays with the section until its end.
  virtual void AddProjectile(Projectile& projectile) = 0;

  // ---------------------------------------------------------------- warning and walking graph
  // Shows the warning overlay while a brick that can break stands on the front row, ready to
  // strike; hides it otherwise and once the battle is won.
  virtual void RefreshWarning() = 0;
  // The walking graph brought in step with what the roll and the drop-in left; ends at once
  // for a section that holds no brick, no enemy or no graph.
  virtual engine::Routine RefreshPathfindingAfterTurn() = 0;
  // A won battle opens its ground and passes the call on to the finished sections beyond.
  virtual void EstablishPathfindingConnectionsBetweenSections() = 0;

  // ---------------------------------------------------------------- what the bot reads
  // How many rows hold a living brick, inside or beyond the board.
  virtual int BrickRowsLeft() const = 0;
  // The catalogue ids of the special brick kinds standing, inside or beyond the board.
  virtual std::set<std::string> SpecialBrickKindsLeft() const = 0;
};

}  // namespace Quenzo
