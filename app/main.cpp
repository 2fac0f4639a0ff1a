// The game's executable: a window when a display is there, otherwise headless.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

#include "engine/backend/OffscreenBackend.h"
#include "engine/backend/SdlMixerAudio.h"
#include "engine/backend/SdlWindow.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "shell/GameScenes.h"

int main(int argc, char** argv) {
  CLI::App app{"quenzo: aim, bounce, break bricks, lead your hero through quests"};
  bool headless = false;
  int frames = -1;
  std::string dataDir;
  std::string contentDir;
  long long seed = -1;
  std::string screenshot;
  app.add_flag("--headless", headless, "Run without a window at a fixed 60 frames per second");
  app.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  app.add_option("--data-dir", dataDir, "Folder of the save data (default: the user's data folder)");
  app.add_option("--content-dir", contentDir, "Folder of the game's content");
  app.add_option("--seed", seed, "Seed of the engine's cosmetic random source");
  app.add_option("--screenshot", screenshot, "Write the last frame (after --frames N) to this PNG file");
  CLI11_PARSE(app, argc, argv);

  std::filesystem::path data = dataDir.empty() ? engine::DefaultDataDirectory() : std::filesystem::path(dataDir);
  std::error_code ec;
  std::filesystem::create_directories(data, ec);
  if (ec) {
    engine::Log::Error(fmt::format("[quenzo] Cannot create the data folder '{}': {}", data.string(), ec.message()));
    return 1;
  }
  engine::Application::SetPersistentDataPath(data.string());
  engine::PlayerPrefs::Open(data / "prefs.json");
  if (!contentDir.empty()) engine::Resources::SetContentRoot(contentDir);
  if (seed >= 0) engine::Random::InitState(static_cast<unsigned>(seed));

  std::unique_ptr<engine::SdlWindow> window;
  if (!headless) {
    window = engine::SdlWindow::Create("Quenzo", 540, 960);
    if (!window) {
      engine::Log::Info("[quenzo] No window could be opened; running headless");
      headless = true;
    }
  }

  // Headless frames are drawn offscreen only when one is to be written.
  std::unique_ptr<engine::OffscreenBackend> offscreen;
  if (headless && !screenshot.empty()) {
    offscreen = engine::OffscreenBackend::Create();
    if (!offscreen) {
      engine::Log::Error("[quenzo] No offscreen renderer; cannot write '" + screenshot + "'");
      return 1;
    }
  }
  engine::FrameBackend* backend = window ? static_cast<engine::FrameBackend*>(window.get()) : offscreen.get();
  if (!screenshot.empty() && frames > 0) {
    if (window) window->screenshots().Request(screenshot, frames);
    if (offscreen) offscreen->screenshots().Request(screenshot, frames);
  }

  Quenzo::RegisterGameScenes();
  engine::World world;
  if (window) engine::SdlMixerAudio::Install();
  engine::LoopOptions options;
  options.firstScene = "PreLoadingScreen";
  options.maxFrames = frames;
  options.headless = headless;
  int ran = engine::RunMainLoop(world, options, backend);
  engine::Log::Info(fmt::format("[quenzo] Ran {} frames", ran));
  // Without a frame count (or when the window closed first) the screenshot is of the world
  // as the loop left it.
  if (!screenshot.empty()) {
    engine::ScreenshotSchedule& shots = window ? window->screenshots() : offscreen->screenshots();
    if (frames <= 0 || shots.pending())
      window ? window->SaveScreenshot(screenshot) : offscreen->SaveScreenshot(screenshot);
    if (shots.failed()) return 1;
  }
  return 0;
}
