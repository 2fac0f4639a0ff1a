/*
 * Holds the agent for a random time drawn on entry while a look-around clip plays, and raises
 * FinishedEvent from the update that reaches that time.
 */
#include "enemies/actions/IdleLookAround.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationClips.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Quenzo {

void IdleLookAround::BindInputs(platform::ActionInputs& inputs) {
  inputs.Event("FinishedEvent", FinishedEvent);
  inputs.Float("Min", Min, 1);
  inputs.Float("Max", Max, 2);
}

void IdleLookAround::OnEnter() {
  EnemyAnimated* enemy = OwnAnimated();
  engine::Log::Info("IdleForDuration ENTER");
  _time = engine::Random::Range(Min.Get(), Max.Get());
  if (enemy) {
    enemy->StopAgent();
    // A failed PlayClip is not fatal: the idle clip takes its place and the wait runs as usual.
    if (!enemy->PlayClip(EnemyClips::cIdleLookAroundClip, 1)) {
      enemy->PlayClip(EnemyClips::cIdleClip, 1);
      engine::Log::Error("[IdleLooKAround] Enemy does not have look around clip assigned");
    }
  }
  _timer = 0;
  // With Min and Max both 0 the draw is 0, so the event goes out during entry.
  if (_time <= 0) {
    Finish();
    Raise(FinishedEvent);
    return;
  }
  _startTime = engine::Time::realtimeSinceStartup();
}

void IdleLookAround::OnUpdate() {
  _timer += engine::Time::deltaTime();
  if (_timer < _time) return;
  Finish();
  Raise(FinishedEvent);
}

}  // namespace Quenzo
