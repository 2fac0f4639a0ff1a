/*
 * Drives the world frame by frame: check for a stop, pump events, step, present, then sleep if
 * paced. Stop requests are seen only between frames, so a started frame is finished before the
 * quit hooks and the save.
 */
#include "engine/core/MainLoop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

namespace {
volatile std::sig_atomic_t gInterrupted = 0;
// Only sets a flag, since little else is allowed inside a signal handler.
void OnSignal(int) { gInterrupted = 1; }
}  // namespace

std::int64_t RunMainLoop(World& world, const LoopOptions& options, FrameBackend* backend) {
  gInterrupted = 0;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  if (!options.firstScene.empty()) SceneManager::LoadScene(options.firstScene, LoadSceneMode::Single);

  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  std::int64_t frames = 0;
  const bool paced = !options.headless || options.maxFrames < 0;
  while (options.maxFrames < 0 || frames < options.maxFrames) {
    if (gInterrupted || Application::quitRequested()) break;
    if (backend && !backend->PumpEvents()) break;
    float dt = 1.0f / 60.0f;
    if (!options.headless) {
      auto now = clock::now();
      if (!options.fixedStep) {
        dt = std::chrono::duration<float>(now - last).count();
        dt = std::min(dt, 1.0f / 3.0f);  // a stall must not flood the fixed step
      }
      last = now;
    }
    world.Step(dt);
    ++frames;
    if (backend) backend->Present();
    if (paced) {
      if (options.headless) last = clock::now();
      // With a window the interval runs from the frame's start, when headless from the end of its
      // step. A rate of 60 gives 16666 microseconds; the floor of 1 prevents division by zero.
      auto target = last + std::chrono::microseconds(1000000 / std::max(1, Application::targetFrameRate()));
      std::this_thread::sleep_until(target);
    }
  }
  // Quit hooks run before the save so preferences they change are still written.
  world.SendApplicationQuit();
  if (!PlayerPrefs::Save()) Log::Error("[MainLoop] The preferences store could not be saved");
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  return frames;
}

}  // namespace engine
