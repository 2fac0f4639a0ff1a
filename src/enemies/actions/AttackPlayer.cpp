/*
 * Runs the enemy's main attack on the player's character as one step of its graph. OnEnter starts
 * the routine, which waits for the attack to finish and then raises FinishedEvent; OnExit stops it
 * if the state is left early.
 */
#include "enemies/actions/AttackPlayer.h"

#include "combat/Character.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAttack.h"

namespace Quenzo {

void AttackPlayer::BindInputs(platform::ActionInputs& inputs) { inputs.Event("FinishedEvent", FinishedEvent); }

void AttackPlayer::OnEnter() {
  // Entering again replaces a routine still running, so attacks do not overlap.
  StopRoutine(_routine);
  _routine = StartRoutine(AttackRoutine());
}

void AttackPlayer::OnExit() { StopRoutine(_routine); }

engine::Routine AttackPlayer::AttackRoutine() {
  Enemy* enemy = OwnEnemy();
  Character* character = PlayerCharacter();
  // If the enemy is dead or there is no character or main attack, the step finishes without
  // attacking.
  if (enemy && enemy->Alive() && character)
    if (EnemyAttack* attack = enemy->MainAttack()) co_await attack->AttackRoutine(engine::Ref<Damageable>(character));
  // Cleared before the event, so an OnExit that the event brings about does not stop the routine
  // that is raising it.
  _routine.Reset();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
