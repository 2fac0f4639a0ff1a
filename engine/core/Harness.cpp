/*
 * Gives a test a new World and advances it in whole frames of frameTime. Log capture starts before
 * the world exists and ends after it is gone, so lines from its construction and teardown are
 * recorded too.
 */
#include "engine/core/Harness.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"

namespace engine::testing {

Harness::Harness(bool captureLog) {
  if (captureLog) _log = std::make_unique<LogCapture>();
  PlayerPrefs::ResetInMemory();
  Application::ClearQuitRequest();
  _world = std::make_unique<World>();
}

Harness::~Harness() {
  _world.reset();
  _log.reset();
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) _world->Step(frameTime);
}

bool Harness::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    _world->Step(frameTime);
  }
  return done();
}

void Harness::StepSeconds(float seconds) {
  // Rounded, not truncated, so float error cannot drop a frame: 0.5 s gives 30.
  const int frames = static_cast<int>(std::lround(seconds / frameTime));
  Step(frames);
}

}  // namespace engine::testing
