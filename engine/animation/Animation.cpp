/*
 * Keeps a list of clips, one playback state per clip and layer, and moves them all forward once
 * per step. Play and CrossFade find or create a state, set its weight targets and stamp it with
 * the frame number; Advance later fades the layers and states and runs their time, and the states
 * call back into DispatchEvent when an event is passed. States are added but never removed, so the
 * raw pointers handed out and kept in _current last as long as the component. Callbacks may
 * destroy the component, so code that runs them checks a Ref to it before touching members again.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationState.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
int AnimationFrame() { return World::Current().clock().frameCount; }
}  // namespace

void AnimationLayer::StartFade(float target, float duration) {
  targetWeight = Mathf::Clamp01(target);
  if (duration <= 0.0f) {
    weight = targetWeight;
    fadeSpeed = 0.0f;
    return;
  }
  // The speed covers the remaining distance in the given time: from 0.25 to 1 over 0.5 seconds it
  // is 1.5 per second.
  fadeSpeed = std::fabs(targetWeight - weight) / duration;
}

Animation::Animation() { _layers.resize(1); }
Animation::~Animation() = default;

void Animation::OnEnable() { World::Current().Get<AnimationSystem>().Add(this); }
void Animation::OnDisable() { World::Current().Get<AnimationSystem>().Remove(this); }

const AnimationClip* Animation::AddClip(AnimationClip clip) {
  for (auto& c : _clips)
    if (c->name == clip.name) {
      // The new clip is dropped and the caller gets the one already held, so states built on it
      // stay valid.
      Log::Warning("[Animation] Clip '" + clip.name + "' added twice to '" + gameObject().name() +
                   "'; keeping the first");
      return c.get();
    }
  _clips.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
  return _clips.back().get();
}

const AnimationClip* Animation::GetClip(std::string_view name) const { return FindClip(name).get(); }

std::shared_ptr<const AnimationClip> Animation::FindClip(std::string_view name) const {
  for (auto& c : _clips)
    if (c->name == name) return c;
  return nullptr;
}

std::shared_ptr<const AnimationClip> Animation::Resolve(std::string_view name, const char* what) {
  auto clip = FindClip(name);
  if (!clip)
    Log::Warning(std::string("[Animation] ") + what + ": no clip '" + std::string(name) + "' on '" +
                 gameObject().name() + "'");
  return clip;
}

AnimationLayer& Animation::Layer(int index) {
  if (index < 0) index = 0;
  // Growing may move the layers, so a reference returned earlier must not be kept across a call
  // with a higher index.
  if (index >= static_cast<int>(_layers.size())) _layers.resize(index + 1);
  return _layers[index];
}

// Expects a layer of 0 or more, which both callers ensure. Creating the layer here is what lets
// Advance index _layers by the state's layer without a check.
AnimationState* Animation::StateFor(const std::shared_ptr<const AnimationClip>& clip, int layer) {
  Layer(layer);
  for (auto& s : _states)
    if (s->_clip == clip && s->_layer == layer) return s.get();
  _states.push_back(std::make_unique<AnimationState>(*this, clip, layer));
  return _states.back().get();
}

AnimationState* Animation::Play(const std::shared_ptr<const AnimationClip>& clip, int layer) {
  if (!clip) return nullptr;
  if (layer < 0) layer = 0;
  AnimationState* s = StateFor(clip, layer);
  // Stopped states do not run their end callbacks. One that ended but still holds its pose has
  // weight left, so it is stopped too.
  for (auto& o : _states)
    if (o.get() != s && o->_layer == layer && (o->_playing || o->_weight > 0.0f)) o->Stop();
  // A clip that ran to its end is no longer playing, so it starts again from 0 here.
  if (!s->_playing) {
    s->_time = 0.0f;
    s->Start(AnimationFrame());
  }
  s->_weight = 1.0f;
  s->_targetWeight = 1.0f;
  s->_fadeSpeed = 0.0f;
  if (static_cast<int>(_current.size()) <= layer) _current.resize(layer + 1, nullptr);
  _current[layer] = s;
  return s;
}

// An unknown name is logged by Resolve, and the null clip then gives a null state.
AnimationState* Animation::Play(std::string_view clipName, int layer) { return Play(Resolve(clipName, "Play"), layer); }

AnimationState* Animation::CrossFade(const std::shared_ptr<const AnimationClip>& clip, float fade, int layer,
                                     FadeMode mode) {
  if (!clip) return nullptr;
  if (layer < 0) layer = 0;
  if (fade <= 0.0f) {
    AnimationState* s = Play(clip, layer);
    if (mode == FadeMode::FromStart) s->_time = 0.0f;
    return s;
  }
  const int frame = AnimationFrame();
  AnimationState* s = StateFor(clip, layer);
  if (!s->_playing || mode == FadeMode::FromStart) {
    s->_time = 0.0f;
    s->Start(frame);
  }
  s->_targetWeight = 1.0f;
  // From weight 0.4 with a fade of 0.3, FixedDuration gives 2 per second and takes 0.3 seconds;
  // the other modes give 3.33 per second and take 0.18.
  s->_fadeSpeed = mode == FadeMode::FixedDuration ? (1.0f - s->_weight) / fade : 1.0f / fade;
  s->_fadeFrame = frame;
  for (auto& o : _states) {
    AnimationState* other = o.get();
    if (other == s || other->_layer != layer || (!other->_playing && other->_weight <= 0.0f)) continue;
    // This state plays at weight 0, as after two cross-fades in one frame. Its weight would
    // already equal the target, so Fade would return early and never stop it.
    if (other->_weight <= 0.0f) {
      other->Stop();
      continue;
    }
    other->_targetWeight = 0.0f;
    other->_fadeSpeed = mode == FadeMode::FixedDuration ? other->_weight / fade : 1.0f / fade;
    other->_fadeFrame = frame;
  }
  if (static_cast<int>(_current.size()) <= layer) _current.resize(layer + 1, nullptr);
  _current[layer] = s;
  return s;
}

AnimationState* Animation::CrossFade(std::string_view clipName, float fade, int layer, FadeMode mode) {
  return CrossFade(Resolve(clipName, "CrossFade"), fade, layer, mode);
}

void Animation::Stop() {
  for (auto& s : _states) s->Stop();
  std::fill(_current.begin(), _current.end(), nullptr);
}

void Animation::Stop(std::string_view clipName) {
  for (auto& s : _states)
    if (s->name() == clipName) s->Stop();
}

bool Animation::IsPlaying() const {
  return std::any_of(_states.begin(), _states.end(), [](auto& s) { return s->_playing; });
}

bool Animation::IsPlaying(std::string_view clipName) const {
  return std::any_of(_states.begin(), _states.end(), [&](auto& s) { return s->_playing && s->name() == clipName; });
}

// Names need not be unique among states, since clips can be played without AddClip; the oldest
// match is returned.
AnimationState* Animation::GetState(std::string_view clipName, int layer) const {
  for (auto& s : _states)
    if (s->_layer == layer && s->name() == clipName) return s.get();
  return nullptr;
}

AnimationState* Animation::CurrentState(int layer) const {
  return layer >= 0 && layer < static_cast<int>(_current.size()) ? _current[layer] : nullptr;
}

void Animation::Advance(float dt) {
  Ref<Animation> self(this);
  const int frame = AnimationFrame();
  for (auto& l : _layers) {
    if (l.fadeSpeed <= 0.0f || l.weight == l.targetWeight) continue;
    float step = l.fadeSpeed * dt;
    // Snaps to the target when the step would reach or pass it, so the weight does not swing
    // around it.
    if (std::fabs(l.targetWeight - l.weight) <= step + 1e-5f) {
      l.weight = l.targetWeight;
      l.fadeSpeed = 0.0f;
    } else {
      l.weight += l.targetWeight > l.weight ? step : -step;
    }
  }
  // Callbacks may play more clips; those wait for the next frame anyway.
  const size_t n = _states.size();
  // Goes by index because a callback that plays a new clip can reallocate _states; the states
  // themselves do not move.
  for (size_t i = 0; i < n; ++i) {
    AnimationState* s = _states[i].get();
    if (s->_startFrame == frame) continue;
    // A state that has ended still needs its fade-out, so only one neither playing nor fading is
    // skipped.
    if (!s->_playing && !s->isFading()) continue;
    // Fades set this frame begin with the next, as new states do.
    if (s->_fadeFrame != frame) s->Fade(dt);
    // Checked again because Fade stops a state that reaches weight 0. Fades take plain dt; only
    // clip time is scaled by the layer's and the player's speed.
    if (s->_playing) s->Advance(dt * _layers[s->_layer].speed * speed);
    if (!self) return;
  }
}

void Animation::DispatchEvent(const AnimationEvent& e) {
  Ref<Animation> self(this);
  if (e.callback) {
    e.callback();
    if (!self) return;
  }
  if (e.functionName.empty()) return;
  auto receivers = gameObject().GetComponents<AnimationEventReceiver>();
  // An event with its own callback needs no receiver, so only one with neither is reported.
  if (receivers.empty() && !e.callback) {
    Log::Warning("[Animation] Event '" + e.functionName + "' has no receiver on '" + gameObject().name() + "'");
    return;
  }
  // One receiver may destroy another, so each is held by a Ref and checked just before its call.
  // The cast is needed because the receiver interface is not itself a Component.
  std::vector<Ref<Component>> refs;
  refs.reserve(receivers.size());
  for (auto* r : receivers) refs.emplace_back(dynamic_cast<Component*>(r));
  for (size_t i = 0; i < receivers.size(); ++i)
    if (refs[i]) receivers[i]->OnAnimationEvent(e.functionName);
}

}  // namespace engine
