#include "engine/core/Time.h"

#include <chrono>

#include "engine/core/World.h"

namespace engine {

namespace {
Clock& C() { return World::Current().clock(); }
const auto gProcessStart = std::chrono::steady_clock::now();
}  // namespace

float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() {
  return std::chrono::duration<float>(std::chrono::steady_clock::now() - gProcessStart).count();
}
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::timeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) {
  Clock& c = C();
  c.timeScale = scale < 0 ? 0 : scale;
  // The physics step stretches with the time scale, so a sped-up volley takes as many
  // steps per real second as a normal one.
  if (c.timeScale > 0) c.fixedDeltaTime = cBaseFixedStep * c.timeScale;
}
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float step) {
  // A zero step would spin the fixed loop; the time scale of 0 already stops it.
  C().fixedDeltaTime = step > 1e-5f ? step : 1e-5f;
}
int Time::frameCount() { return C().frameCount; }
bool Time::inFixedTimeStep() { return C().inFixedStep; }

}  // namespace engine
