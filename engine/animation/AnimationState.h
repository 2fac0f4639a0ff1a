#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Animation;

// One clip on one layer of an Animation: its time, speed, weight and fade. Owned by the
// Animation component; hold it as Ref<AnimationState> across frames.
class AnimationState : public Object {
 public:
  AnimationState(Animation& owner, std::shared_ptr<const AnimationClip> clip, int layer);

  const std::string& name() const override { return _clip->name; }
  const AnimationClip& clip() const { return *_clip; }
  const std::shared_ptr<const AnimationClip>& clipPtr() const { return _clip; }
  int layerIndex() const { return _layer; }

  // Negative plays backwards; a backwards state ends at time 0.
  float speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  // Seconds into the clip. Setting it skips the events in between.
  float time() const { return _time; }
  void SetTime(float seconds);
  float normalizedTime() const;
  void SetNormalizedTime(float t);
  float length() const { return _clip->length; }
  // Seconds one play-through takes at the current speed.
  float duration() const;

  bool isPlaying() const { return _playing; }
  float weight() const { return _weight; }
  float targetWeight() const { return _targetWeight; }
  bool isFading() const { return _fadeSpeed > 0.0f && _weight != _targetWeight; }

  // Runs each time the state reaches its end (every loop for a looping clip) until cleared.
  // Replaces any earlier end callback.
  void SetEndEvent(std::function<void()> fn) { _onEnd = std::move(fn); }
  void ClearEndEvents() { _onEnd = nullptr; }
  bool hasEndEvent() const { return static_cast<bool>(_onEnd); }
  int timesEnded() const { return _timesEnded; }

  // In a routine: `co_await state->WaitForEnd();` ends when the state next reaches its end,
  // stops, fades out or is destroyed.
  WaitUntil WaitForEnd();

 private:
  friend class Animation;
  void Start(int frame);
  void Stop();
  // Advances by `dt` seconds of clip time at the state's speed; fires events and the end.
  void Advance(float dt);
  void Fade(float dt);
  void FireEvents(float from, float to);

  Animation& _owner;
  std::shared_ptr<const AnimationClip> _clip;
  int _layer;
  float _speed = 1.0f;
  float _time = 0.0f;
  float _weight = 0.0f;
  float _targetWeight = 0.0f;
  float _fadeSpeed = 0.0f;
  bool _playing = false;
  int _startFrame = -1;
  int _fadeFrame = -1;
  int _timesEnded = 0;
  std::function<void()> _onEnd;
};

}  // namespace engine
