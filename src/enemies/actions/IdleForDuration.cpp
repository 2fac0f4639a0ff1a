/*
 * Draws a random wait on entry, holds the agent, starts the idle clip and adds up frame time until
 * the wait is over, then raises FinishedEvent.
 */
#include "enemies/actions/IdleForDuration.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Quenzo {

void IdleForDuration::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Float("min", min, 1);
  inputs.Float("max", max, 2);
}

void IdleForDuration::OnEnter() {
  EnemyAnimated* enemy = OwnAnimated();
  _time = engine::Random::Range(min.Get(), max.Get());
  if (enemy) {
    enemy->StopAgent();
    enemy->PlayClip(EnemyClips::cIdleClip, 0.5f);
  }
  _timer = 0;
  // A draw of zero or less finishes during entry instead of waiting for the first update.
  if (_time <= 0) {
    Finish();
    Raise(FinishedEvent);
  }
}

void IdleForDuration::OnUpdate() {
  _timer += engine::Time::deltaTime();
  if (_timer < _time) return;
  Finish();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
