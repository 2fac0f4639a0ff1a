#pragma once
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

struct LoopOptions {
  std::string firstScene;
  int maxFrames = -1;  // -1: until quit
  bool headless = true;
};

// Runs frames until the game quits, the window closes, SIGINT arrives or maxFrames is
// reached; then runs the quit hooks and saves the preferences store. Returns the number
// of frames run.
int RunMainLoop(World& world, const LoopOptions& options, FrameBackend* backend);

}  // namespace engine
