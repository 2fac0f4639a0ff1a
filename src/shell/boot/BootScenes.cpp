/*
 * Registers what the boot needs before its first scene loads: builder functions, each filling a
 * named scene with game objects and components when the scene manager loads that scene. The
 * loading scene puts the analytics, profile, network and social services on one object and the
 * loading controller on another; that controller then loads the main scene, the level loader and
 * the UI scenes by name. The boot's own scenes are registered outright, the rest just where a
 * subsystem has not registered its own builder, so the subsystems' registrations have to come
 * first. The loading scene also wires account recovery to a routine that sets the local save aside
 * and restarts the boot.
 */
#include "shell/boot/BootScenes.h"

#include "analytics/AnalyticsService.h"
#include "analytics/AnalyticsSetup.h"
#include "analytics/PlatformManagers.h"
#include "data/ClientPlayerData.h"
#include "data/NetworkService.h"
#include "data/ProfileService.h"
#include "data/QuenzoProfile.h"
#include "data/TitleData.h"
#include "economy/CardPackService.h"
#include "economy/CardService.h"
#include "economy/CurrencyService.h"
#include "economy/DailyRewardsService.h"
#include "economy/EconomyService.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "foundation/Service.h"
#include "level/generation/LevelLoader.h"
#include "progression/ProgressionService.h"
#include "progression/TeleportGateTrigger.h"
#include "shell/EconomyGrantsLink.h"
#include "shell/LevelController.h"
#include "shell/OverworldLoader.h"
#include "shell/boot/LevelLoaderLink.h"
#include "shell/boot/LoadingController.h"
#include "shell/boot/LoadingScreenViewModel.h"
#include "shell/boot/RestartSceneService.h"
#include "shell/devtools/DebugComponents.h"
#include "shell/presentation/GateFigure.h"
#include "social/ClansService.h"
#include "social/MailService.h"
#include "social/MessagingService.h"
#include "social/SeenService.h"
#include "social/SocialService.h"

namespace Quenzo {

using engine::SceneManager;

namespace {
// An existing registration wins and the builder passed here is dropped.
void RegisterIfMissing(const std::string& name, engine::SceneBuilder builder) {
  if (!SceneManager::SceneExists(name)) SceneManager::RegisterScene(name, std::move(builder));
}

// The save on this device is the previous player's: kept aside, so the restarted boot takes
// the recovered player's records from the backend rather than sending these over them.
void RestartOnRecoveredAccount() {
  // The five records that make up the local save: general data, equipment, active quest, quest
  // history and currency. Other preferences stay under their keys through the restart.
  for (std::string_view key :
       {ClientPlayerData::cPlayerGeneralDataPrefsKey, ClientPlayerData::cPlayerEquipmentDataPrefsKey,
        ClientPlayerData::cPlayerActiveQuestDataPrefsKey, ClientPlayerData::cPlayerQuestHistoryDataPrefsKey,
        ClientPlayerData::cPlayerCurrencyDataPrefsKey}) {
    const std::string name(key);
    // A record the player has not written yet is skipped, so no empty copy is made for it.
    if (!engine::PlayerPrefs::HasKey(name)) continue;
    // The copy is written before the key goes, under the same name with a suffix. An earlier copy
    // under that name is overwritten, so one previous player is kept.
    engine::PlayerPrefs::SetString(name + ".previousplayer", engine::PlayerPrefs::GetString(name));
    engine::PlayerPrefs::DeleteKey(name);
  }
  if (!engine::PlayerPrefs::Save())
    engine::Log::Error("[BootScenes] The previous player's save could not be kept aside");
  // The restart comes last: the next boot reads the local store, which must no longer hold these
  // records by then.
  if (auto* loading = Service<LoadingController>::Get())
    loading->UnloadAllScenesAndRestart(ReloadGameReason::RecoveredAccount);
}
}  // namespace

// The services are found through the service registry by the loading chain, which hands them the
// player's save later; adding them here gives them no player data yet.
void AddProgressionServices(engine::GameObject& servicesObject) {
  servicesObject.AddComponent<LevelController>();
  servicesObject.AddComponent<CurrencyService>();
  servicesObject.AddComponent<CardService>();
  servicesObject.AddComponent<CardPackService>();
  servicesObject.AddComponent<StoreService>();
  servicesObject.AddComponent<DailyRewardsService>();
  servicesObject.AddComponent<EconomyService>();
  servicesObject.AddComponent<EconomyGrantsLink>();
  servicesObject.AddComponent<ProgressionService>();
}

// Templates outlive a scene, so the check lets this run again without registering the gate twice.
void RegisterBootTemplates() {
  if (!engine::Templates::Exists("TeleportGate"))
    engine::Templates::Register("TeleportGate", [](engine::GameObject& go) {
      // A trigger box 3 wide, 3 high and 1 deep. Its centre lies 1.5 up, so it reaches from the
      // object's origin (1.5 - 1.5 = 0) to a height of 3: the origin belongs on the ground.
      auto* zone = go.AddComponent<engine::BoxCollider>();
      zone->SetTrigger(true);
      zone->SetSize({3.0f, 3.0f, 1.0f});
      zone->SetCenter({0.0f, 1.5f, 0.0f});
      go.AddComponent<TeleportGateTrigger>();
      AddTeleportGateFigure(go);
    });
}

// The templates go first, then the scenes. Registering builds nothing: the lambdas run when a
// scene is loaded.
void RegisterBootScenes() {
  RegisterBootTemplates();
  SceneManager::RegisterScene(PreloadingScreen::cSceneName, [](engine::Scene&) {
    engine::GameObject::Create("PreloadingScreen")->AddComponent<PreloadingScreen>();
  });
  SceneManager::RegisterScene("LoadingScreen", [](engine::Scene&) {
    auto* services = engine::GameObject::Create("LoadingServices");
    Analytics::AddAnalyticsServices(*services);
    // Not awake yet while the scene is built: found on the object.
    auto* google = services->GetComponent<Analytics::GoogleManager>();
    // When the analytics setup put no manager on this object, the one already in the service
    // registry gets the callback instead.
    if (!google) google = Service<Analytics::GoogleManager>::Get();
    if (google) google->SetRestartOnRecoveredAccount(RestartOnRecoveredAccount);
    // The title data's gates (the home's tabs, the daily rewards) come with the boot.
    if (!Service<TitleDataService>::Exists()) services->AddComponent<TitleDataService>();
    // The profile service gets its cache while the scene is still being built, ahead of the
    // loading controller's Start, which initialises the profile.
    auto* profiles = services->AddComponent<ProfileService>();
    profiles->SetProfileCache(services->AddComponent<ProfileCache>());
    services->AddComponent<NetworkService>();
    services->AddComponent<Messaging::MessagingService>();
    services->AddComponent<SeenService>();
    services->AddComponent<MailService>();
    services->AddComponent<ClansService>();
    services->AddComponent<SocialService>();
    // The controller is given its cover screen here and hides it at the end of the boot, whether
    // the chain succeeded or failed.
    auto* loading = engine::GameObject::Create("LoadingController")->AddComponent<LoadingController>();
    loading->_loadingScreenViewModel =
        engine::GameObject::Create("LoadingScreen")->AddComponent<LoadingScreenViewModel>();
  });
  SceneManager::RegisterScene(RestartSceneService::cSceneName, [](engine::Scene&) {
    engine::GameObject::Create("RestartSceneService")->AddComponent<RestartSceneService>();
  });
  RegisterIfMissing("MainScene",
                    [](engine::Scene&) { AddProgressionServices(*engine::GameObject::Create("ProgressionServices")); });
  // Scenes of subsystems still to come load empty, so the chain runs as it will with them.
  RegisterIfMissing("LevelLoaderScene", [](engine::Scene&) {
    // Loader and link share one object because the link finds the loader among its own object's
    // components. The loading chain looks for the link on the scene's root objects, so this object
    // must stay a root.
    auto* root = engine::GameObject::Create("LevelLoader");
    root->AddComponent<LevelLoader>();
    root->AddComponent<LevelLoaderLink>();
  });
  RegisterIfMissing("OverworldLoader", [](engine::Scene&) {
    engine::GameObject::Create("OverworldLoader")->AddComponent<OverworldLoader>();
  });
  // A listener the audio scene's object is given never makes a second one in the game.
  RegisterIfMissing("AudioScene",
                    [](engine::Scene&) { engine::GameObject::Create("AudioScene")->AddComponent<AudioSceneDebug>(); });
  // The chain loads these two by name, and a name nobody registered would be logged as an error.
  for (const char* name : {"EquipmentRTScene", "GachaScene"}) RegisterIfMissing(name, [](engine::Scene&) {});
  // The UI loader looks for a canvas on a root object of each of these scenes. A bare canvas
  // satisfies it and yields no screens.
  for (const auto& name : UILoadingController::ChainScenes())
    RegisterIfMissing(name,
                      [](engine::Scene&) { engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>(); });
}

}  // namespace Quenzo
