#include "enemies/actions/WaitForEnemyReady.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyBehaviourGraph.h"

namespace Quenzo {

engine::Routine WaitForEnemyReady::Run(EnemyBehaviourGraph& graph) {
  while (Enemy* enemy = graph.OwnEnemy()) {
    if (enemy->IsReady() && !enemy->IsBeingSpawned()) break;
    co_await engine::NextFrame();
  }
  if (graph.OwnEnemy())
    graph.Finish();
  else
    graph.EndAction();
}

}  // namespace Quenzo
