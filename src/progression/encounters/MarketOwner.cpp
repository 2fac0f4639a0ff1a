/*
 * Plays a figure's clips: idle is held, while wave and trade run once before a timed routine
 * brings idle back.
 */
#include "progression/encounters/MarketOwner.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace Quenzo {

void MarketOwner::Awake() { _animation = GetComponent<engine::Animation>(); }

void MarketOwner::Start() { PlayHeld(_idleClip); }

void MarketOwner::PlayIdleClip() { PlayHeld(_idleClip); }

void MarketOwner::PlayWaveClip() { PlayOnce(_waveClip); }

void MarketOwner::PlayTradeClip() { PlayOnce(_tradeClip); }

void MarketOwner::PlayHeld(const std::string& clip) {
  if (clip.empty()) return;
  // Cancels an earlier clip's pending return, which would otherwise cut this one short.
  StopRoutine(_backToIdle);
  _current = clip;
  if (engine::Animation* animation = _animation.Get(); animation && animation->GetClip(clip))
    animation->CrossFade(clip, cCrossFade);
}

void MarketOwner::PlayOnce(const std::string& clip) {
  if (clip.empty()) return;
  PlayHeld(clip);
  // Used when the clip cannot be found, so the return to idle still happens.
  float length = 1.0f;
  if (engine::Animation* animation = _animation.Get())
    if (const engine::AnimationClip* found = animation->GetClip(clip)) length = found->length;
  _backToIdle = StartRoutine(BackToIdleRoutine(length));
}

engine::Routine MarketOwner::BackToIdleRoutine(float after) {
  co_await engine::WaitForSeconds(after);
  // Cleared first, because PlayIdleClip would otherwise stop the routine it is running in.
  _backToIdle.Reset();
  PlayIdleClip();
}

}  // namespace Quenzo
