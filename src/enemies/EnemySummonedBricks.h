#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quenzo {

class Brick;
class Enemy;

// The bricks an enemy summoned that die with it (and with its next cast).
class EnemySummonedBricks : public engine::Component {
 public:
  // The enemy's holder, made on first use.
  static EnemySummonedBricks& Of(Enemy& enemy);
  // Nothing to kill when the enemy never summoned.
  static void KillSummonedBricksOf(Enemy& enemy);

  // Every brick still alive is killed and leaves the board 2 s later; the list is dropped.
  void KillSummonedBricks();
  // The list becomes these bricks.
  void AddSummonedBricksFromEnemy(const std::vector<Brick*>& bricks);
  const std::vector<engine::Ref<Brick>>& SummonedBricks() const { return _summonedBricks; }

 private:
  std::vector<engine::Ref<Brick>> _summonedBricks;
};

}  // namespace Quenzo
