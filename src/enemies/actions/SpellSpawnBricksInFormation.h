#pragma once
#include <memory>
#include <vector>

#include "enemies/actions/SummonSpell.h"

namespace Quenzo {

class BattleFormationConfig;

// Summons a ready-made brick formation around a random cell of an area, the board's centre
// or a row behind the caster.
class SpellSpawnBricksInFormation : public SummonSpell {
 public:
  int SpawnPositionBounds = 0;
  // The formation's resource name.
  platform::AssetRef BattleFormationConfigToUse;
  platform::GraphBool BricksCanRoll;
  platform::GraphBool AllowBricksOnLine;
  platform::GraphBool SpawnBehindEnemy;
  platform::GraphBool CentreFormationToSection;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;

  void SpawnWithinBounds();
  engine::Routine SpawnBricksInFormation(std::vector<engine::Vector3Int> destinationGridSectionPositions,
                                         std::shared_ptr<BattleFormationConfig> battleFormationConfig);

 private:
  std::shared_ptr<BattleFormationConfig> _formation;
};

// The formation of a spell input, loaded once per name; none (with a line) when it does not load.
std::shared_ptr<BattleFormationConfig> SpellFormation(const std::string& name);

}  // namespace Quenzo
