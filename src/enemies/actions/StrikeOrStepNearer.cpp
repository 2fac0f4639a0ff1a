#include "enemies/actions/StrikeOrStepNearer.h"

#include "combat/Character.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAttack.h"
#include "enemies/EnemyBehaviourGraph.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Quenzo {

engine::Routine StrikeOrStepNearer::Run(EnemyBehaviourGraph& graph) {
  Enemy* enemy = graph.OwnEnemy();
  if (!enemy || !enemy->Alive()) co_return;
  // The turn waits for the enemy while it acts.
  enemy->SetIsDoingSpecialRoutine(true);
  // Nothing holds it up any more (generation may set it on a cell whose brick never came):
  // up there no ball can reach it, and the battle could never be won.
  if (EnemyBehaviourGraph::IsUnsupported(*enemy)) {
    enemy->DecreaseYLevel();
    co_await engine::WaitForSeconds(cStepSeconds);
  }
  engine::Vector3Int cell;
  if (EnemyBehaviourGraph::WithinReachOfPlayer(*enemy)) {
    if (Character* character = EnemyBehaviourGraph::PlayerCharacter()) {
      engine::Ref<Character> target(character);
      float faced = 0;
      while (target.Get() && faced < cMaxFaceSeconds) {
        const engine::Vector3 d = target->transform().position() - enemy->transform().position();
        if (enemy->IsFacingDirection(d)) break;
        enemy->TurnToFaceDirection(d);
        faced += engine::Time::deltaTime();
        co_await engine::NextFrame();
      }
      if (auto* attack = enemy->MainAttack(); attack && target.Get())
        co_await attack->AttackRoutine(engine::Ref<Damageable>(target.Get()));
    }
  } else if (!enemy->IsStationary() && EnemyBehaviourGraph::CellAheadIsFree(*enemy, cell)) {
    const engine::Vector3 to(static_cast<float>(cell.x), static_cast<float>(cell.y) - 0.5f, static_cast<float>(cell.z));
    engine::Tween step =
        engine::Tween::LocalMove(enemy->transform(), to, cStepSeconds).SetEase(engine::Ease::InOutSine);
    while (step.IsActive()) co_await engine::NextFrame();
  }
  enemy->SetIsDoingSpecialRoutine(false);
  graph.Finish();
}

}  // namespace Quenzo
