/*
 * Plays the battle cry from a routine that waits for the clip to end and then raises
 * FinishedEvent; leaving the state stops the wait.
 */
#include "enemies/actions/PlayBattleCry.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Log.h"

namespace Quenzo {

void PlayBattleCry::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Float("AnimationSpeed", AnimationSpeed, 1);
}

void PlayBattleCry::OnEnter() {
  // Two routines at once could both raise FinishedEvent, so a leftover one is stopped first.
  if (_behaviourCoroutine.IsRunning()) {
    engine::Log::Error("[PlayBattleCry] _behaviourCoroutine is not NULL");
    StopRoutine(_behaviourCoroutine);
  }
  _behaviourCoroutine = StartRoutine(CryRoutine());
}

void PlayBattleCry::OnExit() { StopRoutine(_behaviourCoroutine); }

engine::Routine PlayBattleCry::CryRoutine() {
  if (EnemyAnimated* enemy = OwnAnimated()) {
    if (engine::AnimationState* state = enemy->PlayClip(EnemyClips::cBattleCryClip, 0.1f)) {
      state->SetSpeed(AnimationSpeed.Get());
      co_await state->WaitForEnd();
    } else {
      engine::Log::Info("NO BATTLE CRY CLIP FOUND..." + enemy->name());
    }
  }
  // Reached with or without a clip or an enemy, so the graph gets its event in each case.
  _behaviourCoroutine.Reset();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
