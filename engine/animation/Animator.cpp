/*
 * Plays named clips by moving one time value per layer. Enabling registers the component with
 * AnimationSystem, which then calls Advance once a frame; Play only selects a state and its start
 * time. Advance moves each layer on, works out which clip events were crossed, then runs callbacks
 * and notifies receivers on the same object. Those calls can change or destroy this animator, so
 * state is checked again after them.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Animator::OnEnable() { World::Current().Get<AnimationSystem>().Add(this); }
void Animator::OnDisable() { World::Current().Get<AnimationSystem>().Remove(this); }

void Animator::AddState(AnimationClip state, int layer) {
  // Allocated singly so that the raw pointers held by the layers stay valid when _states grows.
  auto def = std::make_unique<StateDef>();
  def->clip = std::move(state);
  def->layer = layer < 0 ? 0 : layer;
  _states.push_back(std::move(def));
}

const Animator::StateDef* Animator::Find(std::string_view name, int layer) const {
  // A negative layer matches any layer, and among equal names the state added first wins.
  for (auto& s : _states)
    if (s->clip.name == name && (layer < 0 || s->layer == layer)) return s.get();
  return nullptr;
}

bool Animator::HasState(std::string_view name, int layer) const { return Find(name, layer) != nullptr; }

Animator::LayerState& Animator::LayerAt(int layer) {
  // Growing may move the layers, so a LayerState reference must not be kept across a call that can
  // reach here.
  if (layer >= static_cast<int>(_layers.size())) _layers.resize(layer + 1);
  return _layers[layer];
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  const StateDef* def = Find(stateName, layer);
  if (!def) {
    Log::Warning("[Animator] State '" + std::string(stateName) + "' not found on '" + gameObject().name() + "'");
    return;
  }
  LayerState& l = LayerAt(def->layer);
  // This also covers a state held at its end: it stays there, and only an explicit time restarts
  // it.
  if (l.state == def && normalizedTime == cKeepTime) return;
  l.state = def;
  // For a 2 second clip, 0.25 starts at 0.5 seconds.
  l.time = (normalizedTime == cKeepTime ? 0.0f : normalizedTime) * def->clip.length;
  l.ended = false;
  // Advance skips a state in the frame it was played, so its first step comes a frame later.
  l.startFrame = World::Current().clock().frameCount;
}

bool Animator::IsInState(std::string_view name, int layer) const { return currentStateName(layer) == name; }

const std::string& Animator::currentStateName(int layer) const {
  static const std::string none;
  if (layer < 0 || layer >= static_cast<int>(_layers.size()) || !_layers[layer].state) return none;
  return _layers[layer].state->clip.name;
}

float Animator::normalizedTime(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(_layers.size()) || !_layers[layer].state) return 0.0f;
  float len = _layers[layer].state->clip.length;
  // A clip without length reads as finished, which also avoids dividing by zero.
  return len > 0.0f ? _layers[layer].time / len : 1.0f;
}

bool Animator::currentStateEnded(int layer) const {
  return layer >= 0 && layer < static_cast<int>(_layers.size()) && _layers[layer].ended;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = _bools.find(name);
  return it != _bools.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = _floats.find(name);
  return it == _floats.end() ? 0.0f : it->second;
}

void Animator::ClearController() {
  // The layers point into _states, so both must be cleared together.
  _layers.clear();
  _states.clear();
  _triggers.clear();
  _bools.clear();
  _floats.clear();
}

void Animator::Advance(float dt) {
  Ref<Animator> self(this);
  const int frame = World::Current().clock().frameCount;
  for (size_t i = 0; i < _layers.size(); ++i) {
    LayerState& l = _layers[i];
    if (!l.state || l.ended || l.startFrame == frame) continue;
    const AnimationClip& clip = l.state->clip;
    const StateDef* def = l.state;
    float from = l.time;
    float to = from + dt * speed;
    bool wrapped = false;
    // With length 1.0, a step from 0.9 to 1.1 wraps to 0.1. The small slack lets a sum just short
    // of the length count as the end, and max then keeps the time from going negative.
    if (clip.loop && clip.length > 0.0f && to + 1e-5f >= clip.length) {
      to = std::max(0.0f, to - clip.length);
      if (to >= clip.length) to = std::fmod(to, clip.length);
      wrapped = true;
    } else if (!clip.loop && to + 1e-5f >= clip.length) {
      to = clip.length;
      l.ended = true;
    }
    l.time = to;
    // Copies: a callback may clear the controller or destroy the object.
    std::vector<AnimationEvent> hits;
    for (const AnimationEvent& e : clip.events) {
      // After a wrap from 0.9 to 0.1, events later than 0.9 or up to 0.1 fire. Without a wrap the
      // start is exclusive, so no event fires twice, except that an event at 0 fires when the step
      // begins at 0.
      bool hit = wrapped ? (e.time > from || e.time <= to)
                         : ((e.time > from || (from == 0.0f && e.time == 0.0f)) && e.time <= to);
      if (hit) hits.push_back(e);
    }
    for (const AnimationEvent& e : hits) {
      if (e.callback) e.callback();
      if (!self) return;
      if (!e.functionName.empty()) {
        std::vector<Ref<Component>> receivers;
        for (auto* r : gameObject().GetComponents<AnimationEventReceiver>())
          receivers.emplace_back(dynamic_cast<Component*>(r));
        for (auto& r : receivers)
          if (auto* c = r.Get()) dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(e.functionName);
      }
      // The layer is fetched again by index because a callback may have resized or cleared
      // _layers; def may dangle by now and is only compared.
      if (!self || i >= _layers.size() || _layers[i].state != def) return;
    }
  }
}

}  // namespace engine
