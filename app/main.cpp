// The game's executable: a window when a display is there, otherwise headless.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>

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
  app.add_flag("--headless", headless, "Run without a window at a fixed 60 frames per second");
  app.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  app.add_option("--data-dir", dataDir, "Folder of the save data (default: the user's data folder)");
  app.add_option("--content-dir", contentDir, "Folder of the game's content");
  app.add_option("--seed", seed, "Seed of the engine's cosmetic random source");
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

  Quenzo::RegisterGameScenes();
  engine::World world;
  engine::LoopOptions options;
  options.firstScene = "PreLoadingScreen";
  options.maxFrames = frames;
  options.headless = headless;
  int ran = engine::RunMainLoop(world, options, window.get());
  engine::Log::Info(fmt::format("[quenzo] Ran {} frames", ran));
  return 0;
}
