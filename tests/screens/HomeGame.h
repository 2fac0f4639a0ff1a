#pragma once
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "engine/core/Application.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "foundation/Service.h"
#include "screens/BattleHudBridge.h"
#include "screens/menu/MenuScreens.h"
#include "shell/GameScenes.h"
#include "shell/ui/HomeScreen.h"

namespace quenzo_test {

// The game booted to its home as the executable boots it, on a preferences file that
// outlives one boot. `beforeBoot` may write the preferences the boot reads.
class HomeGame {
 public:
  explicit HomeGame(const std::filesystem::path& prefs, const std::function<void()>& beforeBoot = nullptr) {
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(prefs);
    if (beforeBoot) beforeBoot();
    engine::Application::SetPlaying(true);
    Quenzo::RegisterGameScenes();
    Quenzo::MainSceneOptions options;
    options.onBuilt = [](engine::Scene&) {
      Quenzo::AttachBattleScreens();
      Quenzo::AttachMenuScreens();
    };
    Quenzo::SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("PreLoadingScreen");
  }
  HomeGame(const HomeGame&) = delete;
  HomeGame& operator=(const HomeGame&) = delete;
  ~HomeGame() {
    engine::PlayerPrefs::Save();
    Quenzo::SetMainSceneOptions(Quenzo::MainSceneOptions{});
    engine::PlayerPrefs::ResetInMemory();
  }
  bool StepUntilHome() {
    return harness.StepUntil(
        [] {
          auto* home = Quenzo::Service<Quenzo::HomeScreen>::Get();
          return home && home->HomeShown();
        },
        3000);
  }
  engine::Harness harness;
};

// A preferences file of this test process, removed before and after.
inline std::filesystem::path FreshPrefs(const std::string& name) {
  auto path = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".json");
  std::filesystem::remove(path);
  return path;
}

// The player's general record as the game holds it.
inline Quenzo::ClientServerShared::PlayerGeneralData& PlayerGeneral() {
  return *Quenzo::Service<Quenzo::ProfileService>::Get()->ClientPlayerInfo()->ClientPlayerData()->PlayerGeneralData();
}

// A resource of the shipped catalogue by its id.
inline std::shared_ptr<Quenzo::ResourceConfig> ShippedResource(const std::string& id) {
  return Quenzo::ConfigFinder::Instance()->AllSpawnablesConfig()->GetResourceFromID(id);
}

}  // namespace quenzo_test
