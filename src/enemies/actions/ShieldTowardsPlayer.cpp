/*
 * Plays the block clip, then the hold clip, in one routine. Leaving only stops that routine, as
 * the upper-body layer was not faded in here.
 */
#include "enemies/actions/ShieldTowardsPlayer.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "engine/animation/AnimationState.h"

namespace Quenzo {

void ShieldTowardsPlayer::OnEnter() {
  BeginRaise("ShieldTowardsPlayer");
  _routine = StartRoutine(TurnRoutine());
}

void ShieldTowardsPlayer::OnExit() { StopRoutine(_routine); }

engine::Routine ShieldTowardsPlayer::TurnRoutine() {
  engine::Ref<EnemyAnimated> enemy(OwnAnimated());
  if (!enemy) co_return;
  if (engine::AnimationState* block = enemy->PlayClip(EnemyClips::cSheildBlockClip, 0.25f)) {
    auto raised = block->WaitForEnd();
    co_await raised;
  }
  // The enemy may have gone during the wait, so it is tested again.
  if (enemy) enemy->PlayClip(EnemyClips::cSheildBlockHoldClip, 0.25f);
}

}  // namespace Quenzo
