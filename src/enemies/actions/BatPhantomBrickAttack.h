#pragma once
#include <string>
#include <vector>

#include "enemies/actions/EnemyGraphAction.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class Brick;

// Replaces the enemy's earlier summons with a few one-health bricks that rise, never
// rolling, at random cells of the board (beneath a small brick already standing there).
class BatPhantomBrickAttack : public EnemyGraphAction {
 public:
  // The entry effect's object template.
  std::string SpawnEffect;
  platform::AssetRef BrickToSpawn;
  platform::EventRef FinishedEvent;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;
  void OnExit() override;

  engine::Routine SpawnPhantomBricksRoutine();
  // The attempts of one cast: fewer in the new meta.
  static int Attempts(bool newMetaMode) { return newMetaMode ? 3 : 5; }
  // A brick standing in the cell leaves room beneath it only when it is small: 1 × 1,
  // 1 × 2 or 2 × 1 cells.
  static bool LeavesRoomBeneath(int sizeX, int sizeZ);

 private:
  engine::RoutineHandle _routine;
  std::vector<Brick*> _summonedBricks;
};

}  // namespace Quenzo
