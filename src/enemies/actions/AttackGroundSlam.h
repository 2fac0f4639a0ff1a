#pragma once
#include <memory>

#include "enemies/actions/SummonSpell.h"

namespace Quenzo {

class BattleFormationConfig;

// Slams the ground, shaking the cameras, and raises a brick formation a few rows in front
// of the caster, leaving the board's outer columns free. A caster killed during the slam
// summons nothing and sends nothing.
class AttackGroundSlam : public SummonSpell {
 public:
  // The formation's resource name.
  platform::AssetRef BattleFormationConfigToUse;
  platform::GraphBool BricksCanRoll;
  int SpacesForwardFromEnemyToSpawn = 4;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;

  engine::Routine SlamRoutine();
  void SpawnBricks();
  engine::Routine SpawnBricksInFormation(std::shared_ptr<BattleFormationConfig> battleFormationConfig);

 private:
  engine::RoutineHandle _slamRoutine;
};

}  // namespace Quenzo
