#pragma once
// The game booted to its home as the executable boots it, at the game's 1080 x 1920, on a
// preferences file of this process that is removed before and after: the start of the
// screens' benchmarks.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "../tests/screens/HomeGame.h"
#include "app/GameSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

struct BootedHome {
  static constexpr int cWidth = 1080, cHeight = 1920;

  // Removes the preferences file once the game (declared after it) has gone.
  struct PrefsFile {
    std::filesystem::path path;
    explicit PrefsFile(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               ("quenzo-bench-" + name + "-" + std::to_string(::getpid()) + ".json")) {
      std::filesystem::remove(path);
    }
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;
    ~PrefsFile() { std::filesystem::remove(path); }
  };

  PrefsFile prefs;
  quenzo_test::HomeGame game;
  engine::Harness& h = game.harness;

  // `ready`, when given, is waited for beside the home.
  explicit BootedHome(const std::string& name, const std::function<bool()>& ready = nullptr)
      : prefs(name), game(prefs.path, [] {
          // Set up once the harness is there, before the boot reads them.
          engine::Log::SetConsoleEnabled(false);
          engine::Application::Configure(Quenzo::GameSettings());
          engine::Screen::SetSize(cWidth, cHeight);
        }) {
    h.StepUntil(
        [&ready] {
          auto* home = Quenzo::Service<Quenzo::HomeScreen>::Get();
          return home && home->HomeShown() && (!ready || ready());
        },
        3000);
  }
};
