#include "shell/boot/RestartSceneService.h"

#include <fmt/format.h>

#include "config/ABGroups.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "data/ClientPlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/Service.h"
#include "platform/publisher/Orvane.h"

namespace Quenzo {

using engine::Log;
using engine::SceneManager;

namespace {
engine::Routine WaitForRestartOperation(std::shared_ptr<engine::AsyncOperation> op) {
  // A plain loop: GCC 12 destroys a temporary of a co_await expression twice, and the
  // predicate's shared capture would be released twice.
  while (op && !op->isDone) co_await engine::NextFrame();
}
}  // namespace

RestartSceneService::~RestartSceneService() { OnDestroy(); }

void RestartSceneService::Awake() { Service<RestartSceneService>::Register(this); }

void RestartSceneService::OnDestroy() {
  if (Service<RestartSceneService>::Get() == this) Service<RestartSceneService>::Unregister(this, true);
}

void RestartSceneService::Update() {
  if (_reloading || SceneManager::sceneCount() != 1) return;
  _reloading = true;
  StartRoutine(ReloadRoutine());
}

engine::Routine RestartSceneService::ReloadRoutine() {
  co_await engine::WaitForSeconds(0.5f);
  co_await WaitForRestartOperation(SceneManager::LoadSceneAsync("LoadingScreen", engine::LoadSceneMode::Additive));
  co_await engine::WaitUntil([] { return Service<LoadingController>::Exists(); });
  Service<LoadingController>::Get()->SetReloadReason(_reloadGameReason);
  Log::Info("Game restart reason: " + EnumName(_reloadGameReason));
  SceneManager::UnloadSceneAsync(cSceneName);
}

void PreloadingScreen::Start() {
  // The publisher's SDK is not part of this build: its stand-in is initialised at once.
  platform::publisher::Orvane::Initialize();
  Log::Info("Orvane finished initializing");
  StartRoutine(LoadRoutine());
}

engine::Routine PreloadingScreen::LoadRoutine() {
  co_await engine::NextFrame();
  auto general = ClientPlayerData::GetPlayerGeneralDataFromStorage();
  ABGroups::SetFirstTimeAppVersion(general ? general->FirstTimeAppVersion.value_or("") : std::string());
  if (const GameConfig* game = ConfigFinder::Game()) {
    // Every catalogue the loading screen sets up next is chosen by this group.
    Log::Info(fmt::format("[ABGroups] A/B group '{}' (publisher cohort '{}'): {}", game->DetermineABGroup(),
                          ABGroups::Cohort(), game->NewMetaMode() ? "the new meta" : "the control catalogues"));
  }
  co_await WaitForRestartOperation(SceneManager::LoadSceneAsync("LoadingScreen", engine::LoadSceneMode::Additive));
  SceneManager::UnloadSceneAsync(cSceneName);
}

}  // namespace Quenzo
