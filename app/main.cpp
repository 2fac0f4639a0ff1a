// The game's executable: a window when a display is there, otherwise headless.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>

#include "app/CommandLine.h"
#include "app/GameSettings.h"
#include "data/ClientPlayerData.h"
#include "engine/backend/OffscreenBackend.h"
#include "engine/backend/SdlMixerAudio.h"
#include "engine/backend/SdlWindow.h"
#include "engine/core/Application.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "platform/backend/BackendClient.h"
#include "platform/publisher/Orvane.h"
#include "screens/BattleHudBridge.h"
#include "screens/ScreenOpener.h"
#include "screens/menu/MenuScreens.h"
#include "shell/GameScenes.h"
#include "shell/LevelPlay.h"
#include "shell/autoplay/AutoPlayer.h"
#include "shell/boot/LoadingController.h"

namespace {

// A held log line as the console would have shown it, level first.
std::string Held(const engine::LogLine& line) {
  const char* level = line.level == engine::LogLevel::Error     ? "ERROR"
                      : line.level == engine::LogLevel::Warning ? "WARN"
                                                                : "INFO";
  return std::string("[") + level + "] " + line.text;
}

constexpr int cUsageError = 2;
constexpr int cStartError = 1;
// Frames the bot has for the whole quest when --frames is not given.
constexpr std::int64_t cAutoplayFrames = 1000000;

// A home screen opens once the home shows; a battle screen once the hero stands in a battle,
// the next quest begun from the home for it.
void OpenScreenWhenReady(const std::string& name) {
  if (name.empty()) return;
  if (Quenzo::IsMenuScreen(name)) {
    Quenzo::OpenScreenAfterHud(name);
    return;
  }
  Quenzo::PlayNextQuestWhenHomeShows();
  Quenzo::WhenCharacterPlaced([name] { Quenzo::OpenScreenAfterHud(name); });
}

int Fail(int code, const std::string& message) {
  engine::Log::Error("[quenzo] " + message);
  return code;
}
int Run(int argc, char** argv) {
  engine::EngineSettings settings = Quenzo::GameSettings();
  engine::Application::Configure(settings);
  engine::Application::SetPlaying(true);

  CLI::App app{"quenzo: aim, bounce, break bricks, lead your hero through quests"};
  bool headless = false;
  bool autoplay = false;
  std::string framesText, seedText;
  std::string dataDir;
  std::string contentDir;
  std::string screenshot;
  std::string section;
  app.add_flag("--headless", headless,
               "Run without a window. Each frame advances the game by 1/60 s; with --frames they run as fast "
               "as they can, without it they are paced at 60 frames per second of real time");
  app.add_flag("--autoplay", autoplay,
               "A bot plays the whole first quest through the touch input; it prints one line per level and a "
               "last line when the quest is complete (exit 0), or says why it stopped and exits 1 (the hero fell, a "
               "battle it cannot win, or the frames ran out first; without --frames it has 1000000)");
  app.add_option("--frames", framesText, "Stop after N frames (0 or more)")->type_name("N");
  app.add_option("--data-dir", dataDir, "Folder of the save data (default: the user's data folder)")->type_name("DIR");
  app.add_option("--content-dir", contentDir, "Folder of the game's content (must hold ConfigFinder.json)")
      ->type_name("DIR");
  app.add_option("--seed", seedText, "Seed of the engine's cosmetic random source (0 to 4294967295)")->type_name("N");
  app.add_option("--screenshot", screenshot, "Write the last frame (after --frames N) to this PNG file")
      ->type_name("FILE");
  // For pictures of the battle's screens: the named screen opens shortly after the HUD shows.
  std::string showScreen;
  app.add_option("--section", section,
                 "Open this hand-made battle section (a file under the content folder) instead of the quest")
      ->type_name("FILE");
  app.add_option(
         "--show-screen", showScreen,
         "Open this screen: a battle screen shortly after the HUD first shows, a home screen once the home shows")
      ->type_name("NAME")
      ->check(CLI::IsMember(Quenzo::ScreenOpener::ScreenNames()));
  std::string backendUrl;
  app.add_option("--backend", backendUrl,
                 "Play online against this quenzo-server (http://127.0.0.1:PORT, or https:// beyond this machine); "
                 "without it (and without a BackendURL setting) the game plays offline")
      ->type_name("URL");
  std::optional<std::string> cohort;
  app.add_option("--cohort", cohort,
                 "Put the player in this A/B cohort of the publisher (NewMetaAB and NewMetaMoreBattlesAB play the new "
                 "meta), kept in the data folder for the later starts; an empty NAME takes the player out of it")
      ->type_name("NAME");
  CLI11_PARSE(app, argc, argv);

  std::string error;
  if (!backendUrl.empty()) {
    if (auto why = Quenzo::CheckBackendUrl(backendUrl)) return Fail(cUsageError, "--backend: " + *why);
  }
  if (cohort) {
    if (auto why = Quenzo::CheckCohortName(*cohort)) return Fail(cUsageError, *why);
  }
  std::int64_t frames = -1;
  if (!framesText.empty()) {
    // The engine's clock numbers frames with an int.
    auto n = Quenzo::ParseWholeNumber("--frames", framesText, 0, std::numeric_limits<int>::max(), error);
    if (!n) return Fail(cUsageError, error);
    frames = *n;
  }
  std::optional<std::int64_t> seed;
  if (!seedText.empty()) {
    seed = Quenzo::ParseWholeNumber("--seed", seedText, 0, std::numeric_limits<std::uint32_t>::max(), error);
    if (!seed) return Fail(cUsageError, error);
  }

  if (autoplay && frames < 0) frames = cAutoplayFrames;

  std::filesystem::path data = dataDir;
  if (data.empty()) {
    auto found = engine::DefaultDataDirectory(settings.dataFolderName, error);
    if (!found) return Fail(cStartError, "No data folder: " + error);
    data = *found;
  }
  if (auto why = engine::CheckWritableDirectory(data))
    return Fail(cStartError, fmt::format("Cannot use the data folder '{}': {}", data.string(), *why));
  auto lock = engine::FolderLock::Acquire(data, error);
  if (!lock) return Fail(cStartError, "Cannot use the data folder: " + error);
  engine::Application::SetPersistentDataPath(data.string());
  if (!engine::PlayerPrefs::Open(data / "prefs.json"))
    return Fail(cStartError, fmt::format("Cannot use the preferences file in '{}'", data.string()));
  if (cohort) platform::publisher::Orvane::AssignCohort(*cohort);
  // A folder that already holds a game is played on from, not started afresh.
  const bool heldAGame =
      engine::PlayerPrefs::HasKey(std::string(Quenzo::ClientPlayerData::cPlayerActiveQuestDataPrefsKey)) ||
      engine::PlayerPrefs::HasKey(std::string(Quenzo::ClientPlayerData::cPlayerQuestHistoryDataPrefsKey));

  std::filesystem::path content =
      contentDir.empty() ? engine::Resources::ContentRoot() : std::filesystem::path(contentDir);
  if (auto why = engine::Resources::CheckContentRoot(content, settings.rootAsset))
    return Fail(cStartError, "Not a content folder: " + *why);
  engine::Resources::SetContentRoot(content);
  if (!section.empty()) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(content / section, ignored))
      return Fail(cStartError, "No battle section at '" + (content / section).string() + "'");
  }
  if (seed) engine::Random::InitState(static_cast<unsigned>(*seed));
  // The settings entry stands in when no flag names a backend.
  if (backendUrl.empty()) {
    const std::string stored = engine::PlayerPrefs::GetString(std::string(Quenzo::cBackendUrlPrefsKey), "");
    if (!stored.empty() && !Quenzo::CheckBackendUrl(stored)) backendUrl = stored;
  }
  if (!backendUrl.empty()) {
    platform::backend::BackendClient::Configure(backendUrl, data.string());
    engine::Log::Info("[Network] Online mode: backend " + backendUrl);
  }

  std::unique_ptr<engine::SdlWindow> window;
  if (!headless) {
    window = engine::SdlWindow::Create("Quenzo", 540, 960);
    if (!window) {
      engine::Log::Info("[quenzo] No window could be opened; running headless");
      headless = true;
    } else {
      // Escape is the game's own pause key (its pause screen); it does not pause the app.
      window->onEscape = nullptr;
    }
  }

  // Headless frames are drawn offscreen only when one is to be written.
  std::unique_ptr<engine::OffscreenBackend> offscreen;
  if (headless && !screenshot.empty()) {
    offscreen = engine::OffscreenBackend::Create();
    if (!offscreen) {
      return Fail(cStartError, "No offscreen renderer; cannot write '" + screenshot + "'");
    }
  }
  engine::FrameBackend* backend = window ? static_cast<engine::FrameBackend*>(window.get()) : offscreen.get();
  if (!screenshot.empty() && frames > 0) {
    if (window) window->screenshots().Request(screenshot, frames);
    if (offscreen) offscreen->screenshots().Request(screenshot, frames);
  }

  Quenzo::RegisterGameScenes();
  engine::Ref<Quenzo::AutoPlayer> bot;
  // The bot's lines are the only standard output: the log is held and passed to standard
  // error frame by frame.
  std::unique_ptr<engine::LogCapture> heldLog;
  Quenzo::MainSceneOptions scene;
  scene.section = section;
  // The battle's HUD and its end screens go over every main scene.
  // A hand-made section is played on its own: no home screen goes over it.
  const bool withMenus = section.empty();
  scene.onBuilt = [showScreen, withMenus](engine::Scene&) {
    Quenzo::AttachBattleScreens();
    if (withMenus) Quenzo::AttachMenuScreens();
    OpenScreenWhenReady(showScreen);
  };
  if (autoplay) {
    heldLog = std::make_unique<engine::LogCapture>();
    const auto botSeed = static_cast<std::uint32_t>(seed.value_or(1));
    auto passOn = [&heldLog] {
      for (const auto& line : heldLog->Lines()) std::fprintf(stderr, "%s\n", Held(line).c_str());
      heldLog->Clear();
    };
    scene.onBuilt = [&bot, botSeed, passOn, showScreen, heldAGame, withMenus](engine::Scene&) {
      Quenzo::AttachBattleScreens();
      if (withMenus) Quenzo::AttachMenuScreens();
      OpenScreenWhenReady(showScreen);
      auto* go = engine::GameObject::Create("AutoPlayer");
      bot = go->AddComponent<Quenzo::AutoPlayer>();
      bot->SetSeed(botSeed);
      bot->SetPlayingOnFromSave(heldAGame);
      bot->SetEveryFrame(passOn);
    };
  }
  Quenzo::SetMainSceneOptions(std::move(scene));
  engine::World world;
  if (window) engine::SdlMixerAudio::Install();
  engine::LoopOptions options;
  // The loading chain leads into the main scene and the first quest's level.
  options.firstScene = "PreLoadingScreen";
  options.maxFrames = frames;
  options.headless = headless;
  // The bot's game is the same frame for frame in a window as headless.
  options.fixedStep = autoplay;
  std::int64_t ran = engine::RunMainLoop(world, options, backend);
  engine::Log::Info(fmt::format("[quenzo] Ran {} frames", ran));
  // A boot that could not start the game has said why; it is no success.
  const std::string bootFailure = Quenzo::LoadingController::LastBootFailure();
  bool botFailed = false;
  if (autoplay) {
    const bool complete = bot && bot->QuestComplete();
    const bool gaveUp = bot && bot->GaveUp();
    const std::string state = Quenzo::AutoPlayer::QuestState();
    for (const auto& line : heldLog->Lines()) std::fprintf(stderr, "%s\n", Held(line).c_str());
    heldLog.reset();
    // A bot that gave up has said why.
    if (!complete && !gaveUp && bootFailure.empty())
      std::printf("quest not complete after %lld frames%s\n", static_cast<long long>(ran),
                  state.empty() ? "" : (" (" + state + ")").c_str());
    botFailed = !complete;
  }
  if (!bootFailure.empty()) {
    std::fprintf(stderr, "quenzo: the game could not start: %s\n", bootFailure.c_str());
    return cStartError;
  }
  // Without a frame count (or when the window closed first) the screenshot is of the world
  // as the loop left it.
  if (!screenshot.empty()) {
    engine::ScreenshotSchedule& shots = window ? window->screenshots() : offscreen->screenshots();
    if (frames <= 0 || shots.pending())
      window ? window->SaveScreenshot(screenshot) : offscreen->SaveScreenshot(screenshot);
    if (shots.failed()) return cStartError;
  }
  return botFailed ? cStartError : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever escapes the game still ends it with a line saying what, not an abort.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quenzo: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "quenzo: stopped by an unknown error\n");
  }
  return cStartError;
}
