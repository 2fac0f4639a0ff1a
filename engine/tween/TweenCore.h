#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {

// The state of one tween, shared by its handles and the manager. Kinds of tween override
// Startup (read the start values) and Apply (write the value at an eased fraction).
struct TweenCore {
  virtual ~TweenCore() = default;

  // Reads the start values; runs once, when the delay has passed (or on Complete/From).
  virtual void Startup() = 0;
  // Writes the value at eased fraction `e` of loop `cycle` (cycle is 0 except for
  // incremental loops).
  virtual void Apply(float e, int cycle) = 0;
  // Length of one loop in the tween's units, for speed-based durations.
  virtual float Span() const { return 0.0f; }
  // Swaps start and end for From().
  virtual void SwapEnds() {}

  bool TargetGone() const { return hasTarget && !target; }
  // Eases `t` of loop `loopIndex` (yoyo loops run backwards on odd loops) and applies it.
  void ApplyAt(int loopIndex, float t);

  // Settings.
  std::string id;
  Ref<Object> target;
  bool hasTarget = false;
  Ease ease = Ease::Default;
  float easeParam = -1.0f;
  float easePeriod = 0.0f;
  float duration = 0.0f;
  float delay = 0.0f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  UpdateType update = UpdateType::Normal;
  bool ignoreTimeScale = false;
  bool speedBased = false;
  bool relative = false;
  bool from = false;
  Tween::Callback onStart, onUpdate, onComplete, onKill;

  // State.
  bool startupDone = false;
  bool startCalled = false;
  bool paused = false;
  bool finished = false;  // completed or killed; the manager drops it
  bool completed = false;
  float elapsed = 0.0f;
  float delayElapsed = 0.0f;
  int loop = 0;
  int bornFrame = 0;
  double bornFixedTime = 0.0;
};

}  // namespace engine
