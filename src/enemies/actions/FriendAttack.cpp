/*
 * Freezes the ally's movement, then runs one routine that picks a target and waits for the main
 * attack on it. Having no enemy, board, target or attack skips to the same FinishedEvent, so the
 * graph moves on. Leaving the state stops the routine before that event.
 */
#include "enemies/actions/FriendAttack.h"

#include "combat/BattleBoard.h"
#include "combat/Hittable.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAttack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"

namespace Quenzo {

void FriendAttack::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void FriendAttack::OnEnter() {
  if (Enemy* enemy = OwnEnemy()) enemy->CanMove(false);
  StopRoutine(_routine);
  _routine = StartRoutine(Routine());
}

void FriendAttack::OnExit() {
  StopRoutine(_routine);
  _routine.Reset();
}

engine::Routine FriendAttack::Routine() {
  Enemy* enemy = OwnEnemy();
  auto* board = Service<BattleBoard>::Get();
  Hittable* target = nullptr;
  if (board) {
    const engine::Vector3 point = board->GetRandomPositionWithinThePlayableBounds(cTargetAreaMargin);
    target = board->GetClosestDamageable(point, true, true);
  }
  if (enemy && target)
    if (EnemyAttack* attack = enemy->MainAttack()) {
      engine::Log::Info("[FriendAttack] '" + enemy->Name() + "' attacks '" + target->gameObject().name() + "'");
      // Set only once both a target and an attack are found, so a step with nothing to hit does
      // not take the turn.
      enemy->SetIsDoingSpecialRoutine(true);
      co_await attack->AttackRoutine(engine::Ref<Damageable>(target));
    }
  _routine.Reset();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
