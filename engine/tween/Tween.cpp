/*
 * Builds tween cores, registers them with the current world's manager and hands back handles that
 * share them. Setters write straight into the shared core, so a change made through one handle is
 * seen by its copies and by the next tick. Settings that startup consumes are ignored once it has
 * run, which makes their place in a call chain matter. Stopping and completing a tween is left to
 * the manager, which owns the rules for callbacks and removal. On an empty handle the setters and
 * controls do nothing and the queries return false, zero or an empty id.
 */
#include "engine/tween/Tween.h"

#include "engine/core/World.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {
// Looked up on each call and not cached, so factories and bulk calls act on whichever world is
// current at that moment.
TweenManager& Manager() { return World::Current().Get<TweenManager>(); }
}  // namespace

// The manager and the handle each hold a share of the core, so a tween plays on when its handle is
// dropped. Registering here does not start it, which leaves room for the setters chained
// afterwards.
Tween MakeTween(std::shared_ptr<TweenCore> core, float duration) {
  core->duration = duration;
  Manager().Add(core);
  return Tween(std::move(core));
}

// ---------------------------------------------------------------- value tweens

Tween Tween::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
  auto c = std::make_shared<ValueTween<float>>();
  c->start = from;
  c->given = to;
  // There is no getter in this case: the start value is known up front and marked as fixed.
  c->fixedStart = true;
  c->setter = std::move(onUpdate);
  return MakeTween(c, duration);
}

Tween Tween::Vector(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onUpdate) {
  auto c = std::make_shared<ValueTween<Vector3>>();
  c->start = from;
  c->given = to;
  c->fixedStart = true;
  c->setter = std::move(onUpdate);
  return MakeTween(c, duration);
}

// The getter is only stored here; reading the start value waits for startup.
Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  auto c = std::make_shared<ValueTween<float>>();
  c->getter = std::move(getter);
  c->setter = std::move(setter);
  c->given = to;
  return MakeTween(c, duration);
}

Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to, float duration) {
  auto c = std::make_shared<ValueTween<Vector3>>();
  c->getter = std::move(getter);
  c->setter = std::move(setter);
  c->given = to;
  return MakeTween(c, duration);
}

Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration) {
  auto c = std::make_shared<ValueTween<Color>>();
  c->getter = std::move(getter);
  c->setter = std::move(setter);
  c->given = to;
  return MakeTween(c, duration);
}

// ---------------------------------------------------------------- settings

Tween& Tween::SetEase(Ease ease) {
  if (_core) {
    _core->ease = ease;
    // Back to the core's defaults, so parameters from an earlier SetEase do not leak into the new
    // ease.
    _core->easeParam = -1.0f;
    _core->easePeriod = 0.0f;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude) {
  if (_core) {
    _core->ease = ease;
    _core->easeParam = overshootOrAmplitude;
    _core->easePeriod = 0.0f;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
  if (_core) {
    _core->ease = ease;
    _core->easeParam = amplitude;
    _core->easePeriod = period;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Tests startCalled, not startupDone: From() runs startup early, and a delay chained after it
  // must still count. Negative delays become 0.
  if (_core && !_core->startCalled) _core->delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (_core) _core->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  if (_core) {
    _core->target = Ref<Object>(target);
    // Tells "never had a target" from "target destroyed", which TargetGone needs. Passing null
    // unties the tween again.
    _core->hasTarget = target != nullptr;
  }
  return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) {
  if (_core) {
    _core->update = type;
    _core->ignoreTimeScale = ignoreTimeScale;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaled) { return SetUpdate(unscaled ? UpdateType::Unscaled : UpdateType::Normal); }

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (_core) {
    // Any negative count means endless and 0 means one play: -5 becomes -1, 0 becomes 1, 3 stays
    // 3.
    _core->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    _core->loopType = type;
  }
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  // Startup turns the speed into a duration once, so a later change is ignored. As From() runs
  // startup at once, call this and SetRelative before it.
  if (_core && !_core->startupDone) _core->speedBased = speedBased;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (_core && !_core->startupDone) _core->relative = relative;
  return *this;
}

Tween& Tween::From() {
  // Works once, and only before startup, since the ends are swapped there. The setter therefore
  // runs inside this call.
  if (_core && !_core->startupDone && !_core->finished && !_core->TargetGone()) {
    _core->from = true;
    // The target jumps to the given value at once, not when the tween first steps.
    TweenManager::EnsureStarted(*_core);
  }
  return *this;
}

Tween& Tween::OnStart(Callback fn) {
  // Each event has one slot: a second call replaces the earlier callback instead of adding to it.
  if (_core) _core->onStart = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(Callback fn) {
  if (_core) _core->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(Callback fn) {
  if (_core) _core->onComplete = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(Callback fn) {
  if (_core) _core->onKill = std::move(fn);
  return *this;
}

// ---------------------------------------------------------------- control

void Tween::Kill(bool complete) {
  // Marks the core as finished; the manager's list lets go of it at a later cleanup, not here.
  if (_core) TweenManager::Kill(*_core, complete);
}

void Tween::Complete() {
  if (_core) TweenManager::Complete(*_core);
}

void Tween::Pause() {
  // Ticks skip a paused tween entirely, so its delay stands still too. Kill and Complete still
  // work on it.
  if (_core) _core->paused = true;
}

void Tween::Play() {
  if (_core) _core->paused = false;
}

// A destroyed target is noticed here at once, before a tick has had the chance to mark or drop the
// tween.
bool Tween::IsActive() const { return _core && !_core->finished && !_core->TargetGone(); }
bool Tween::IsPlaying() const { return IsActive() && !_core->paused; }
// Stays true after the end for as long as a handle keeps the core; a plain kill leaves it false.
bool Tween::IsComplete() const { return _core && _core->completed; }
float Tween::Elapsed() const { return _core ? _core->elapsed : 0.0f; }
// Until startup, a speed-based tween returns the speed it was given, not seconds.
float Tween::Duration() const { return _core ? _core->duration : 0.0f; }

const std::string& Tween::id() const {
  // Static, so the returned reference stays valid when there is no core.
  static const std::string empty;
  return _core ? _core->id : empty;
}

WaitUntil Tween::WaitForCompletion() const {
  // Held weakly so that a waiting routine does not keep the core and its callbacks alive. An
  // expired or empty pointer ends the wait, while a paused tween keeps it waiting.
  std::weak_ptr<TweenCore> weak = _core;
  return WaitUntil([weak] {
    auto c = weak.lock();
    return !c || c->finished || c->TargetGone();
  });
}

// ---------------------------------------------------------------- all tweens

int Tween::KillById(std::string_view id, bool complete) { return Manager().KillById(id, complete); }
int Tween::CompleteById(std::string_view id) { return Manager().CompleteById(id); }
bool Tween::IsPlayingById(std::string_view id) { return Manager().IsPlayingById(id); }
int Tween::KillTweensOf(const Object* target, bool complete) { return Manager().KillTweensOf(target, complete); }
int Tween::CompleteTweensOf(const Object* target) { return Manager().CompleteTweensOf(target); }
int Tween::KillAll(bool complete) { return Manager().KillAll(complete); }
int Tween::ActiveCount() { return Manager().ActiveCount(); }

}  // namespace engine
