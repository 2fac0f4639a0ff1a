#pragma once
#include <vector>

#include "enemies/actions/SummonSpell.h"

namespace platform {
class GridNode;
}

namespace Quenzo {

// Summons enemies of one kind on free walkable nodes near the caster, never two in one
// row or column of the graph.
class SpellSpawnEnemies : public SummonSpell {
 public:
  platform::AssetRef EnemyConfigToSpawn;
  platform::GraphInt CountToSpawn;
  int SpawnPositionMode = 0;
  // True searches without the in-front filter.
  platform::GraphBool SpawnInFront;
  platform::GraphInt RadiusToSearchWithinBounds;

  void BindInputs(platform::ActionInputs& inputs) override;
  void OnEnter() override;

  void SpawnWithinBounds();
  void SpawnEnemyWithinBounds();
  void SpawnInFrontWithinBounds();
  std::vector<platform::GridNode*> GetPotentialNodes(bool atGround);
  engine::Routine SpawnEnemiesWithinNodes(std::vector<platform::GridNode*> destinationNodes);
};

}  // namespace Quenzo
