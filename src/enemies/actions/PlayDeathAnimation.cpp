#include "enemies/actions/PlayDeathAnimation.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyBehaviourGraph.h"

namespace Quenzo {

engine::Routine PlayDeathAnimation::Run(EnemyBehaviourGraph& graph) {
  co_await engine::NextFrame();
  graph.EndAction();
  if (auto* enemy = graph.OwnEnemy()) enemy->LeaveBoardAfterDeath();
}

}  // namespace Quenzo
