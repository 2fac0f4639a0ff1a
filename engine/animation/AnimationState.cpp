/*
 * Holds the time, weight and end count of one clip on one layer, and moves them when the owning
 * Animation calls Fade and then Advance. Advance cuts a step at the clip's ends, fires the events
 * of each piece through the owner and reports each end reached. The owner owns this state, so
 * after any callback that may have destroyed it the code returns without touching a member.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animation.h"

namespace engine {

namespace {
// A very long frame on a very short looping clip would wrap many times; the extra ends say
// nothing new.
constexpr int cMaxWrapsPerStep = 64;
// Frame times summed in floats fall a hair short of round clip lengths.
constexpr float cStateSlack = 1e-5f;
}  // namespace

AnimationState::AnimationState(Animation& owner, std::shared_ptr<const AnimationClip> clip, int layer)
    : _owner(owner), _clip(std::move(clip)), _layer(layer) {}

void AnimationState::SetTime(float seconds) { _time = seconds; }

float AnimationState::normalizedTime() const { return _clip->length > 0.0f ? _time / _clip->length : 1.0f; }

void AnimationState::SetNormalizedTime(float t) { _time = t * _clip->length; }

// Counts only the state's own speed, not the layer's or the player's; at speed 0 the clip never
// ends.
float AnimationState::duration() const {
  float s = std::fabs(_speed);
  return s > 0.0f ? _clip->length / s : INFINITY;
}

void AnimationState::Start(int frame) {
  _playing = true;
  _startFrame = frame;
}

// Neither raises the end count nor runs the end callback.
void AnimationState::Stop() {
  _playing = false;
  _weight = 0.0f;
  _targetWeight = 0.0f;
  _fadeSpeed = 0.0f;
  _time = 0.0f;
}

void AnimationState::Fade(float dt) {
  if (_fadeSpeed <= 0.0f || _weight == _targetWeight) return;
  float step = _fadeSpeed * dt;
  if (std::fabs(_targetWeight - _weight) <= step + cStateSlack) {
    _weight = _targetWeight;
    _fadeSpeed = 0.0f;
    if (_weight <= 0.0f) Stop();
  } else {
    _weight += _targetWeight > _weight ? step : -step;
  }
}

void AnimationState::FireEvents(float from, float to) {
  // Forward: (from, to]; backward (to < from): [to, from). An event at 0 fires when a
  // play-through starts there.
  Ref<Animation> owner(&_owner);
  for (const AnimationEvent& e : _clip->events) {
    // The open side keeps neighbouring steps from firing an event twice: with steps 0.1 to 0.2 and
    // 0.2 to 0.3, an event at 0.2 fires in the first only.
    bool hit = to >= from ? (e.time > from && e.time <= to) || (from == 0.0f && e.time == 0.0f)
                          : (e.time >= to && e.time < from) || (from == _clip->length && e.time == from);
    if (!hit) continue;
    _owner.DispatchEvent(e);
    if (!owner) return;
  }
}

void AnimationState::Advance(float dt) {
  if (!_playing) return;
  Ref<Animation> owner(&_owner);
  const float len = _clip->length;
  const float delta = dt * _speed;
  const bool loop = _clip->loop && len > 0.0f;
  auto reachEnd = [&] {
    ++_timesEnded;
    if (_onEnd) {
      auto fn = _onEnd;  // the callback may clear or replace itself
      fn();
    }
  };

  if (delta >= 0.0f) {
    float from = _time, to = _time + delta;
    int wraps = 0;
    // With length 1, time 0.9 and a step of 0.3, this fires up to 1, reports an end and goes on
    // from 0 to 0.2.
    while (loop && to + cStateSlack >= len && wraps++ < cMaxWrapsPerStep) {
      FireEvents(from, len);
      if (!owner) return;
      reachEnd();
      if (!owner || !_playing) return;
      from = 0.0f;
      to = std::max(0.0f, to - len);
    }
    if (loop) {
      // Matters when the wrap limit was hit: the time left over is folded into the clip without
      // more ends.
      to = std::fmod(std::max(to, 0.0f), len);
      FireEvents(from, to);
      if (!owner) return;
      _time = to;
      return;
    }
    if (to + cStateSlack >= len) {
      FireEvents(from, len);
      if (!owner) return;
      _time = len;
      // A clip that does not loop holds its last pose.
      _playing = false;
      // Comes last, after time and playing are set, so a callback that plays this clip again
      // restarts it from 0 and is not overwritten.
      reachEnd();
      return;
    }
    FireEvents(from, to);
    if (!owner) return;
    _time = to;
    return;
  }

  float from = _time, to = _time + delta;
  int wraps = 0;
  // The mirror of the forward case: from 0.1 with a step of -0.3 and length 1, it ends at 0 and
  // goes on from 1 down to 0.8.
  while (loop && to <= cStateSlack && wraps++ < cMaxWrapsPerStep) {
    FireEvents(from, 0.0f);
    if (!owner) return;
    reachEnd();
    if (!owner || !_playing) return;
    from = len;
    to = std::min(len, to + len);
  }
  if (loop) {
    to = std::max(0.0f, to);
    FireEvents(from, to);
    if (!owner) return;
    _time = to;
    return;
  }
  if (to <= cStateSlack) {
    FireEvents(from, 0.0f);
    if (!owner) return;
    _time = 0.0f;
    _playing = false;
    reachEnd();
    return;
  }
  FireEvents(from, to);
  if (!owner) return;
  _time = to;
}

WaitUntil AnimationState::WaitForEnd() {
  Ref<AnimationState> self(this);
  // Ends before this call do not count; a looping clip finishes the wait at its next wrap. Being
  // stopped, faded out or destroyed finishes it too, so a waiter is not left hanging.
  const int ended = _timesEnded;
  return WaitUntil([self, ended] {
    const AnimationState* s = self.Get();
    return !s || s->timesEnded() > ended || !s->isPlaying() || s->targetWeight() <= 0.0f;
  });
}

}  // namespace engine
