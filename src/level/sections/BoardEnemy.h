#pragma once
#include <memory>

#include "engine/core/Math.h"

namespace Quenzo {

class Brick;
class EnemyConfig;
class EnemyData;
class Hittable;

// What a section asks of an enemy standing on it. The enemies implement it on their
// hittable, so the board needs nothing of the enemy kinds themselves.
class BoardEnemy {
 public:
  virtual ~BoardEnemy() = default;
  // The record it was placed from; its grid position is where an outside enemy waits.
  virtual const EnemyData& RecordOnBoard() const = 0;
  virtual const EnemyConfig* Config() const = 0;
  // Carried along by a rolling brick right now.
  virtual bool LandingFromRolling() const = 0;
  // Carried along by a rolling brick onto the top of its box after the roll.
  virtual void MoveEnemyToRolledPosition(int rollCount, Brick& brick) = 0;
  // Slapped to the cell when no brick will fill it next turn, else squashed.
  virtual void AttemptToMoveIntoPositionFromRoll(engine::Vector3Int cell) = 0;
  // The shield that area damage reaching it hurts too, or none.
  virtual Hittable* Shield() const { return nullptr; }
};

}  // namespace Quenzo
