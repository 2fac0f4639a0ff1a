#pragma once
#include <vector>

#include "engine/core/Routine.h"
#include "loadout/Sidekick.h"

namespace Quenzo {

// At the end of the player's turn it flies over the board, spins and strikes random
// bricks with lightning.
class ZeusHeadSidekick : public Sidekick {
 public:
  int amountOfBricksToAttack = 10;
  float delayBetweenLightningStrikes = 0.2f;
  static constexpr float cMoveSeconds = 1.5f;
  static constexpr float cSpinSeconds = 3.0f;
  static constexpr float cSpinDegrees = 3780.0f;

  void FollowPlayer() override;
  void StartTurnEnd() override;
  void FixedUpdate() override;
  // Up to `count` distinct living bricks of the board, at random; all of them when there
  // are fewer.
  static std::vector<Hittable*> GetRandomBricks(const BattleBoard& board, int count);

 private:
  engine::Routine LightningRoutine();
  engine::RoutineHandle _attack;
};

}  // namespace Quenzo
