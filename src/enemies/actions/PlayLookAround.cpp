/*
 * Entering stops the agent and starts a routine that plays one clip, waits for its end and raises
 * FinishedEvent. The event comes even when there is no enemy or no clip to play, so the graph is
 * not left waiting.
 */
#include "enemies/actions/PlayLookAround.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"

namespace Quenzo {

void PlayLookAround::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Float("AnimationSpeed", AnimationSpeed, 1);
}

void PlayLookAround::OnEnter() {
  if (EnemyAnimated* enemy = OwnAnimated()) enemy->StopAgent();
  _routine = StartRoutine(LookRoutine());
}

engine::Routine PlayLookAround::LookRoutine() {
  if (EnemyAnimated* enemy = OwnAnimated()) {
    if (engine::AnimationState* look = enemy->PlayClip(EnemyClips::cIdleLookAroundClip, 0.5f)) {
      look->SetSpeed(AnimationSpeed.Get());
      co_await look->WaitForEnd();
    } else {
      // A looping idle clip would never end: one length of it stands for the look.
      if (engine::AnimationState* idle = enemy->PlayClip(EnemyClips::cIdleClip, 1)) co_await idle->WaitForEnd();
      engine::Log::Error("[IdleLooKAround] Enemy does not have look around clip assigned");
    }
  }
  // Cleared before the event, so the handle no longer names this routine when the graph reacts.
  _routine.Reset();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
