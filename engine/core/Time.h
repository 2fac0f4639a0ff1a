#pragma once

namespace engine {

// The clock of the current world. Read-only for the game except the time scale and
// the fixed step, which only the game controller writes.
class Time {
 public:
  // Scaled seconds of the current frame; inside a fixed step, the fixed step.
  static float deltaTime();
  static float unscaledDeltaTime();
  // Scaled seconds since start.
  static float time();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static float fixedTime();
  static float timeScale();
  // Also sets the fixed step to cBaseFixedStep x scale (kept as it is at scale 0).
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static int frameCount();
  static bool inFixedTimeStep();
  // The fixed step at time scale 1.
  static constexpr float cBaseFixedStep = 0.02f;
};

struct Clock {
  float deltaTime = 0, unscaledDeltaTime = 0;
  double time = 0, unscaledTime = 0, fixedTime = 0;
  float timeScale = 1.0f;
  float fixedDeltaTime = Time::cBaseFixedStep;
  int frameCount = 0;
  bool inFixedStep = false;
  double fixedAccumulator = 0;
};

}  // namespace engine
