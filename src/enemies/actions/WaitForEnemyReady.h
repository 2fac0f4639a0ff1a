#pragma once
#include "enemies/actions/EnemyGraphAction.h"

namespace Quenzo {

// Waits frame by frame until the graph's enemy is ready and no longer being spawned, then
// finishes; an enemy gone meanwhile leaves the state as it is.
class WaitForEnemyReady : public EnemyGraphAction {
 public:
  engine::Routine Run(EnemyBehaviourGraph& graph) override;
};

}  // namespace Quenzo
