#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "screens/BattleHudBridge.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "shell/GameScenes.h"
#include "shell/LevelPlay.h"

namespace quenzo_test {

// The game booted as the executable does with `--show-screen NAME`, stepped until `shown`
// says the screen is up (false when it never is).
class GameShowingScreen {
 public:
  explicit GameShowingScreen(const std::string& name)
      : _prefs(std::filesystem::temp_directory_path() /
               ("quenzo-screen-kinds-" + std::to_string(::getpid()) + ".json")) {
    std::filesystem::remove(_prefs);
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(_prefs);
    engine::Application::SetPlaying(true);
    Quenzo::RegisterGameScenes();
    Quenzo::MainSceneOptions options;
    options.onBuilt = [name](engine::Scene&) {
      Quenzo::AttachBattleScreens();
      Quenzo::WhenCharacterPlaced([name] { Quenzo::OpenScreenAfterHud(name); });
    };
    Quenzo::SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("PreLoadingScreen");
  }
  GameShowingScreen(const GameShowingScreen&) = delete;
  GameShowingScreen& operator=(const GameShowingScreen&) = delete;
  ~GameShowingScreen() {
    Quenzo::SetMainSceneOptions(Quenzo::MainSceneOptions{});
    engine::PlayerPrefs::ResetInMemory();
    std::filesystem::remove(_prefs);
  }
  template <class T>
  T* StepUntilShown() {
    T* screen = nullptr;
    harness.StepUntil(
        [&] {
          screen = Quenzo::FindScreen<T>();
          return screen && screen->gameObject().activeSelf();
        },
        3000);
    return screen && screen->gameObject().activeSelf() ? screen : nullptr;
  }
  // A press on the button's middle, as a finger gives it, then a few frames for it to act.
  void Tap(const engine::Button& button) {
    harness.world().Get<engine::InputSystem>().Tap(button.GetComponent<engine::RectTransform>()->screenRect().center());
    harness.Step(3);
  }
  engine::Harness harness;

 private:
  std::filesystem::path _prefs;
};

}  // namespace quenzo_test
