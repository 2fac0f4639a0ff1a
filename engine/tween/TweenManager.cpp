/*
 * Steps the world's tweens and takes each through delay, startup, loops and finish. A tick picks
 * the tweens that belong to its clock and advances them; ending one only sets its finished flag.
 * User callbacks can add, kill or complete tweens at almost any point, so a depth counter holds
 * back removal until the outermost tick or bulk kill is done. For the same reason the flags are
 * set before callbacks run and checked again after them.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
// Frame times summed in floats fall a hair short of round durations.
constexpr float cEndSlack = 1e-5f;
}  // namespace

void TweenCore::ApplyAt(int loopIndex, float t) {
  // Odd yoyo loops mirror the time, not the eased result: t = 0.25 in loop 1 is eased at 0.75.
  bool backwards = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
  float e = Evaluate(ease, backwards ? 1.0f - t : t, easeParam, easePeriod);
  Apply(e, loopType == LoopType::Incremental ? loopIndex : 0);
}

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
  const Clock& c = World::Current().clock();
  // Tick compares these stamps with the clock, so a tween never advances in the frame or at the
  // physics time it was created.
  core->bornFrame = c.frameCount;
  core->bornFixedTime = c.fixedTime;
  _tweens.push_back(std::move(core));
}

void TweenManager::Update() { Tick(false, 0.0f); }

void TweenManager::FixedStep(float dt) { Tick(true, dt); }

void TweenManager::Tick(bool fixed, float fixedDt) {
  const Clock& clock = World::Current().clock();
  // A bulk kill from a callback raises this to 2 and returns it to 1, so it does not compact the
  // list under this loop.
  ++_depth;
  // Tweens added by callbacks during this tick wait for the next one.
  const size_t n = _tweens.size();
  // Goes by index because a callback that adds a tween may reallocate the vector.
  for (size_t i = 0; i < n; ++i) {
    // The manager keeps every tween alive until the outermost tick ends (Compact).
    TweenCore* c = _tweens[i].get();
    if (c->finished || c->paused) continue;
    float dt;
    if (fixed) {
      if (c->update != UpdateType::Fixed || clock.fixedTime <= c->bornFixedTime) continue;
      dt = fixedDt;
      // Undoes the time scale: a 0.02 step at scale 0.5 counts as 0.04. The check avoids dividing
      // by zero.
      if (c->ignoreTimeScale && clock.timeScale > 0.0f) dt = fixedDt / clock.timeScale;
    } else {
      if (c->update == UpdateType::Fixed || clock.frameCount <= c->bornFrame) continue;
      dt = c->update == UpdateType::Unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
    }
    Advance(*c, dt);
  }
  if (--_depth == 0) Compact();
}

void TweenManager::EnsureStarted(TweenCore& c) {
  if (c.startupDone) return;
  // Set before Startup, so a nested call from a getter or setter returns at once instead of
  // starting twice.
  c.startupDone = true;
  c.Startup();
  if (c.from) {
    c.SwapEnds();
    c.ApplyAt(0, 0.0f);
  }
  if (c.speedBased) {
    // The duration was given as a speed.
    float speed = c.duration;
    // Measured once the start values are read: a span of 10 at speed 4 lasts 2.5 seconds. A speed
    // of zero or less gives duration 0.
    c.duration = speed > 0.0f ? c.Span() / speed : 0.0f;
  }
}

void TweenManager::Advance(TweenCore& c, float dt) {
  if (c.TargetGone()) {
    c.finished = true;
    return;
  }
  if (c.delayElapsed < c.delay) {
    c.delayElapsed += dt;
    if (c.delayElapsed < c.delay) return;
    // Time left over from the delay goes into the play: with a delay of 0.1 and steps of 0.06, the
    // second step passes on 0.02.
    dt = c.delayElapsed - c.delay;
  }
  EnsureStarted(c);
  if (!c.startCalled) {
    c.startCalled = true;
    if (c.onStart) c.onStart();
    // OnStart may have killed this tween or destroyed its target.
    if (c.finished || c.TargetGone()) return;
  }
  c.elapsed += dt;
  const bool endless = c.loops < 0;
  const int lastLoop = endless ? 0 : std::max(1, c.loops) - 1;
  // Handled apart because the code below divides by the duration. An endless tween writes its end
  // value each tick and stays alive; a finite one finishes now.
  if (c.duration <= 0.0f) {
    if (endless) {
      c.ApplyAt(c.loop, 1.0f);
      if (c.onUpdate) c.onUpdate();
      return;
    }
    c.loop = lastLoop;
    c.elapsed = 0.0f;
    c.ApplyAt(lastLoop, 1.0f);
    Finish(c);
    return;
  }
  if (c.elapsed + cEndSlack >= c.duration) {
    // One long step can cover several loops: with duration 0.5 and elapsed 1.2, two loops pass and
    // 0.2 carries over.
    int whole = std::max(1, static_cast<int>(std::floor((c.elapsed + cEndSlack) / c.duration)));
    if (!endless && c.loop + whole > lastLoop) {
      c.loop = lastLoop;
      c.elapsed = c.duration;
      c.ApplyAt(lastLoop, 1.0f);
      Finish(c);
      return;
    }
    c.loop += whole;
    // The slack can end a loop slightly early, which would leave a tiny negative remainder without
    // the clamp.
    c.elapsed = std::max(0.0f, c.elapsed - static_cast<float>(whole) * c.duration);
  }
  c.ApplyAt(c.loop, c.elapsed / c.duration);
  // Writing the value runs user code that may have ended this tween.
  if (c.onUpdate && !c.finished) c.onUpdate();
}

// Runs OnUpdate, OnComplete, then OnKill. If OnUpdate kills the tween, it does not count as
// completed. With finished set before the last two, a Kill or Complete from inside them does
// nothing.
void TweenManager::Finish(TweenCore& c) {
  if (c.finished) return;
  if (c.onUpdate) c.onUpdate();
  if (c.finished) return;
  c.finished = true;
  c.completed = true;
  // A callback may drop the last handle to this tween: neither runs from inside the core.
  auto complete = std::move(c.onComplete);
  auto kill = std::move(c.onKill);
  if (complete) complete();
  if (kill) kill();
}

void TweenManager::Complete(TweenCore& c) {
  if (c.finished) return;
  if (c.TargetGone()) {
    c.finished = true;
    return;
  }
  EnsureStarted(c);
  // Completing during the delay skips the rest of it, but OnStart still runs before OnComplete.
  if (!c.startCalled) {
    c.startCalled = true;
    if (c.onStart) c.onStart();
    if (c.finished || c.TargetGone()) return;
  }
  // The final loop decides the end value: a yoyo tween with 2 loops ends in loop 1, which runs
  // backwards, so it lands on its start value.
  int last = c.loops < 0 ? c.loop : std::max(1, c.loops) - 1;
  c.loop = last;
  c.elapsed = c.duration;
  c.ApplyAt(last, 1.0f);
  Finish(c);
}

void TweenManager::Kill(TweenCore& c, bool complete) {
  if (c.finished) return;
  if (complete) {
    Complete(c);
    return;
  }
  c.finished = true;
  // A destroyed target ends the tween without OnKill.
  if (c.TargetGone()) return;
  auto kill = std::move(c.onKill);
  if (kill) kill();
}

template <class Pred>
int TweenManager::KillWhere(Pred pred, bool complete) {
  // A snapshot: callbacks of the killed tweens may start or kill others.
  std::vector<std::shared_ptr<TweenCore>> hit;
  for (auto& c : _tweens)
    if (!c->finished && pred(*c)) hit.push_back(c);
  // Keeps the list intact while callbacks run, even when no tick is in progress.
  ++_depth;
  for (auto& c : hit) Kill(*c, complete);
  if (--_depth == 0) Compact();
  // Counts the matches found at the start, including one that another tween's callback ended
  // before its turn.
  return static_cast<int>(hit.size());
}

int TweenManager::KillById(std::string_view id, bool complete) {
  return KillWhere([id](const TweenCore& c) { return c.id == id; }, complete);
}

int TweenManager::CompleteById(std::string_view id) { return KillById(id, true); }

bool TweenManager::IsPlayingById(std::string_view id) const {
  for (auto& c : _tweens)
    if (!c->finished && !c->paused && !c->TargetGone() && c->id == id) return true;
  return false;
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
  // Null matches nothing; below, hasTarget rules out tweens that were never tied to an object.
  if (!target) return 0;
  return KillWhere([target](const TweenCore& c) { return c.hasTarget && c.target.Get() == target; }, complete);
}

int TweenManager::CompleteTweensOf(const Object* target) { return KillTweensOf(target, true); }

int TweenManager::KillAll(bool complete) {
  return KillWhere([](const TweenCore&) { return true; }, complete);
}

int TweenManager::ActiveCount() const {
  int n = 0;
  // Paused and delayed tweens count; ended ones still waiting for cleanup do not.
  for (auto& c : _tweens) n += (!c->finished && !c->TargetGone()) ? 1 : 0;
  return n;
}

void TweenManager::Compact() {
  // The target check also removes paused tweens, which Tick skips and so never marks as finished.
  // Handles may keep a dropped core alive.
  std::erase_if(_tweens, [](const std::shared_ptr<TweenCore>& c) { return c->finished || c->TargetGone(); });
}

}  // namespace engine
