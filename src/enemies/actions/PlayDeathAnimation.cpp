#include "enemies/actions/PlayDeathAnimation.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyBehaviourGraph.h"

namespace Quenzo {

engine::Routine PlayDeathAnimation::Run(EnemyBehaviourGraph& graph) {
  co_await engine::NextFrame();
  graph.EndAction();
  auto* enemy = graph.OwnEnemy();
  if (!enemy) co_return;
  if (auto* animated = dynamic_cast<EnemyAnimated*>(enemy))
    animated->FadeAwayBody(nullptr);
  else
    enemy->Removed();
}

}  // namespace Quenzo
