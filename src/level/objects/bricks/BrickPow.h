#pragma once
#include "engine/core/Routine.h"
#include "level/objects/Brick.h"

namespace Quenzo {

// A pow block: the first hit (or any kill) makes it leap, flip and slam down, damaging a
// share of the other bricks before it breaks. It takes no health itself.
class BrickPow : public Brick {
 public:
  // Template fields: world units and seconds.
  float jumpheight = 2.5f;
  float jumpduration = 0.35f;
  float flipSpeed = 0.35f;
  float timeWaitingAtTop = 0.15f;
  float slamDownSpeed = 0.2f;
  float _percentageOfBlocksToDamage = 0.5f;
  engine::Vector3 rotateToVector{360, 0, 0};

  // How many of n candidates a slam damages: all of up to 4, else the share of them.
  static int SlamCount(int candidates, float share);

  bool IsLeaping() const { return _killPowBlockRoutine.IsRunning(); }

  // Starts the leap while in the normal state; takes no health.
  float AddDamage(float damageAmount, DamageType damageType, std::optional<DamageableStateParams> stateParams,
                  bool isCriticalHit) override;
  // Starts the leap once; the leap ends in the brick's own death.
  void Kill() override;
  // The slam: damages a share of the ordinary bricks of the board.
  void DamageBricks();
  // Once the pow itself is gone (it counts while it leaps): an emptied board takes the
  // next rows at once.
  void DropInIfBoardEmpty();
  void DressModel(engine::GameObject& model) override;

 private:
  engine::Routine KillPowBlockRoutine();
  engine::RoutineHandle _killPowBlockRoutine;
};

}  // namespace Quenzo
