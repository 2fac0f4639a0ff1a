#pragma once
#include <cstdint>
#include <string>

namespace engine {

class World;

// What draws frames and delivers window events. Headless has none of it.
class FrameBackend {
 public:
  virtual ~FrameBackend() = default;
  // False when the window was closed.
  virtual bool PumpEvents() = 0;
  virtual void Present() = 0;
};

// Frames always advance game time by 1/60 s when headless. Headless with a frame limit runs
// them as fast as it can; without one (a game left running) it paces them at the target
// frame rate of real time, as a window does.
struct LoopOptions {
  std::string firstScene;
  std::int64_t maxFrames = -1;  // -1: until quit
  bool headless = true;
  // Every frame advances the game by 1/60 s with a window too (replayable play: the same
  // frames as headless), still paced at the target frame rate.
  bool fixedStep = false;
};

// Runs frames until the game quits, the window closes, SIGINT arrives or maxFrames is
// reached; then runs the quit hooks and saves the preferences store. Returns the number
// of frames run.
std::int64_t RunMainLoop(World& world, const LoopOptions& options, FrameBackend* backend);

}  // namespace engine
