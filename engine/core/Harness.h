#pragma once
#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::testing {

// A fresh world for one test: steps frames at a fixed 60 per second, with the log
// captured so a test can assert exact lines. The preferences store is in memory.
class Harness {
 public:
  explicit Harness(bool captureLog = true);
  ~Harness();

  World& world() { return *_world; }
  LogCapture& log() { return *_log; }

  void Step(int frames = 1);
  // Steps until `done` holds (checked after each frame); false if it never did.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 10000);
  void StepSeconds(float unscaledSeconds);

  float frameTime = 1.0f / 60.0f;

 private:
  std::unique_ptr<LogCapture> _log;
  std::unique_ptr<World> _world;
};

}  // namespace engine::testing

namespace engine {
// Lets tests that use both namespaces name the harness without ambiguity.
using Harness = testing::Harness;
}  // namespace engine
