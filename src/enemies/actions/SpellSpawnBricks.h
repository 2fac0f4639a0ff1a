#pragma once
#include <vector>

#include "enemies/actions/SummonSpell.h"

namespace Quenzo {

// Summons copies of one brick kind at random cells level with or in front of the caster.
class SpellSpawnBricks : public SummonSpell {
 public:
  platform::AssetRef BrickConfigToSpawn;
  int SpawnPositionMode = 0;
  platform::GraphInt CountToSpawn;
  platform::GraphBool BricksCanRoll;
  platform::GraphBool AllowBricksOnLine;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;

  void SpawnInFrontWithinBounds();
  engine::Routine SpawnBricksWithinRandomPositions(std::vector<engine::Vector3Int> destinationSectionPositions);
};

}  // namespace Quenzo
