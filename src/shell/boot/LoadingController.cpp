/*
 * Runs the boot from the first configuration check to a playable game, as one chain of routines
 * that each wait for the one before. The catalogues are initialised on waking, and the chain then
 * loads the save, goes online when a backend is configured, loads the main and level scenes,
 * collects the UI screens, and sets up cards and player. An exception in a step skips the
 * remaining ones, and the closing routine then quits the game without writing the save. Services
 * are looked up by type at each step, and most are optional: a missing one skips its part. A
 * restart loads the restart scene and unloads the scenes that were there before it.
 */
#include "shell/boot/LoadingController.h"

#include <fmt/format.h>

#include <exception>

#include "analytics/AnalyticsPlatformMixpanel.h"
#include "analytics/AnalyticsService.h"
#include "analytics/PlatformManagers.h"
#include "analytics/TimeTracker.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/ABGroups.h"
#include "config/AllCardsConfig.h"
#include "config/AllDamageablesConfig.h"
#include "config/AllEquipmentConfig.h"
#include "config/AllLevelPartsConfig.h"
#include "config/AllQuestsConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/BrickStacksConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "config/PlayerLoadoutBoosterConfig.h"
#include "config/QuestConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ClientPlayerInfo.h"
#include "data/NetworkService.h"
#include "data/ProfileService.h"
#include "data/TitleData.h"
#include "economy/CardPackService.h"
#include "economy/CardService.h"
#include "economy/CurrencyService.h"
#include "economy/DailyRewardsService.h"
#include "economy/EconomyConfig.h"
#include "economy/GrantCommit.h"
#include "economy/StoreService.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "foundation/Service.h"
#include "level/objects/effects/EffectComponents.h"
#include "loadout/CharacterOutfit.h"
#include "platform/backend/BackendClient.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameController.h"
#include "shell/LevelController.h"
#include "shell/boot/LevelLoaderLink.h"
#include "shell/boot/LoadingScreenViewModel.h"
#include "shell/boot/PlayerSetup.h"
#include "shell/boot/RestartSceneService.h"
#include "shell/boot/SaveDataMigrator.h"
#include "shell/camera/CameraConfig.h"
#include "shell/ui/Localization.h"
#include "shell/ui/ViewModel.h"
#include "shell/ui/ViewStack.h"

namespace Quenzo {

using engine::Log;
using engine::SceneManager;

namespace {

// The hero plays as the character the player chose, whichever boot this is.
void DressAsEquippedCharacter() {
  // Does nothing when the hero, the outfit component or the chosen character is missing, when the
  // character names no prefab, or when that outfit is worn already.
  auto* players = Service<PlayerController>::Get();
  Character* hero = players ? players->Character() : nullptr;
  auto* outfit = hero ? hero->GetComponent<CharacterOutfit>() : nullptr;
  const CatalogCharacterConfig* chosen = EquippedCharacterConfig();
  if (outfit && chosen && !chosen->Prefab.empty() && outfit->ActiveOutfit != chosen->Prefab) outfit->SetOutfit(*chosen);
}

// Suspends for a frame at a time until the operation is done. A null operation counts as finished,
// so callers can pass on what the scene manager returned untested.
engine::Routine WaitForOperation(std::shared_ptr<engine::AsyncOperation> op) {
  // A plain loop: GCC 12 destroys a temporary of a co_await expression twice, and the
  // predicate's shared capture would be released twice.
  while (op && !op->isDone) co_await engine::NextFrame();
}

// Loads a scene additively and waits; a scene nobody registered is logged and skipped.
engine::Routine LoadAdditive(std::string name) {
  // A missing scene is not a failure of the chain: nothing is thrown, and the next step runs.
  if (!SceneManager::SceneExists(name)) {
    Log::Error(fmt::format("[LoadingController] No scene named '{0}'; loading goes on without it", name));
    co_return;
  }
  co_await WaitForOperation(SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive));
}

}  // namespace

// ---------------------------------------------------------------- UI scenes

const std::vector<std::string>& UILoadingController::ChainScenes() {
  // The UI scenes in the order they are loaded, which is also the order their screens reach the
  // view stack. The boot registers an empty canvas scene for each name without a builder, so a
  // name added here loads without further work.
  static const std::vector<std::string> scenes = {
      cMainMenuScene, cCharacterLevelScene, cGameMenuScene, cSettingsPopupScene, cStoreScene,     cLevelComplete,
      cTraderScene,   cEquipmentScene,      cShopScene,     cArmoryScene,        cOverworldScene, cMessagesScene};
  return scenes;
}

// One scene at a time: LoadViewModel finds its scene by index and relies on no other scene being
// added meanwhile.
engine::Routine UILoadingController::LoadScenesRoutine() {
  Log::Info("LoadScenesRoutine()");
  for (const auto& name : ChainScenes()) co_await LoadViewModel(name);
  co_await engine::NextFrame();
}

// Loads a UI scene just long enough to take its screens: they are switched off, pushed on the view
// stack, and the scene is unloaded again. The name is taken by value because the routine outlives
// the call.
engine::Routine UILoadingController::LoadViewModel(std::string sceneName) {
  Log::Info(fmt::format("Loading UI scene '{0}'", sceneName));
  // Unlike a missing canvas further down, an unregistered scene ends the routine here, before the
  // count of loaded scenes goes up.
  if (!SceneManager::SceneExists(sceneName)) {
    Log::Error(fmt::format("No scene with the name '{0}' exists, have you added it to the build settings?", sceneName));
    co_return;
  }
  // The count before loading is the index the new scene will get: with 4 scenes at 0 to 3, the
  // next one lands at 4.
  const int index = SceneManager::sceneCount();
  co_await WaitForOperation(SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive));
  engine::Scene* scene = SceneManager::GetSceneAt(index);
  engine::Canvas* canvas = nullptr;
  // The first root object with a canvas is used. The assignment inside the condition leaves the
  // canvas null when no root has one.
  if (scene)
    for (engine::GameObject* root : scene->GetRootGameObjects())
      if ((canvas = root->GetComponent<engine::Canvas>())) break;
  if (!canvas) {
    Log::Error(fmt::format("No canvas found in scene {0}", sceneName));
  } else {
    // The screens are gathered before any is pushed, so the walk over the canvas's children does
    // not depend on what pushing does to them. Direct children are examined, not deeper ones.
    std::vector<ViewModel*> screens;
    for (engine::Transform* child : canvas->transform().children())
      if (auto* vm = child->gameObject().GetComponent<ViewModel>()) screens.push_back(vm);
    auto* stack = Service<ViewStack>::Get();
    for (ViewModel* vm : screens) {
      // Switched off before it reaches the stack, so a screen does not show during the boot.
      vm->gameObject().SetActive(false);
      if (stack) stack->PushViewModel(vm);
    }
    if (!screens.empty() && !stack)
      Log::Error(fmt::format("[LoadingController] No view stack for the screens of {0}", sceneName));
  }
  // The scene goes even when it had no canvas, and the count goes up once it is unloaded.
  co_await WaitForOperation(SceneManager::UnloadSceneAsync(sceneName));
  _uiScenesLoaded += 1;
}

// ---------------------------------------------------------------- loading controller

LoadingController::~LoadingController() { OnDestroy(); }

// The controller registers before it touches the catalogues, so other code can find it from its
// first moment. A missing catalogue is noted here and acted on by the chain, which starts in
// Start.
void LoadingController::Awake() {
  Service<LoadingController>::Register(this);
  InitCatalogues();
}

// Runs from the destructor too, so it may be called twice for one controller.
void LoadingController::OnDestroy() { Service<LoadingController>::Unregister(this); }

// Initialises the content catalogues and collects the names of the missing ones without stopping
// at the first, so the error can list them together.
void LoadingController::InitCatalogues() {
  auto* finder = ConfigFinder::Instance();
  if (!finder) {
    Log::Error("[LoadingController] No root configuration; the catalogues cannot be initialised");
    // Recording the root itself is enough to make the chain fail; with no root there is nothing
    // further to look up.
    _missingCatalogues.push_back("ConfigFinder");
    return;
  }
  // A catalogue the content lacks stops the chain before the save is read (ChainRoutine).
  auto init = [this](auto* catalogue, const char* name) {
    // The parameter is generic because the catalogues are different types that share no more here
    // than an Init without arguments.
    if (catalogue)
      catalogue->Init();
    else
      _missingCatalogues.push_back(name);
  };
  init(finder->AllDamageablesConfig(), "AllDamageablesConfig");
  init(finder->AllSkillsConfig(), "AllSkillsConfig");
  init(finder->AllEquipmentConfig(), "AllEquipmentConfig");
  init(finder->PlayerConfig(), "PlayerConfig");
  init(finder->AllLevelPartsConfig(), "AllLevelPartsConfig");
  init(finder->AllQuestsConfig(), "AllQuestsConfig");
  init(finder->AllBrickStacksConfig(), "AllBrickStacksConfig");
  // The store, trade-offer and prize-wheel catalogues come with the meta game; this build
  // has none of them.
  init(finder->AllCardsConfig(), "AllCardsConfig");
  init(finder->PlayerLoadoutBoosterConfig(), "PlayerLoadoutBoosterConfig");
  // A new player's character and currencies are granted from the economy's catalogue.
  if (!finder->EconomyConfig()) _missingCatalogues.push_back("EconomyConfig");
  // The camera configurations are optional: their absence is not recorded and does not stop the
  // boot. They are initialised with the game configuration, and without one the flag is false.
  if (auto* cameras = finder->AllCameraConfigs()) {
    auto* game = finder->GameConfig();
    cameras->Init(game, game && game->NewMetaMoreBattlesAB());
  }
}

// Analytics and the profile are initialised before the chain starts, since its first steps already
// use them.
void LoadingController::Start() {
  _isFirstLoad = true;
  if (auto* firebase = Service<Analytics::FirebaseService>::Get()) firebase->Init();
  if (auto* analytics = Service<AnalyticsService>::Get()) analytics->Init();
  // Keeps the time tracker on hold during the first load. The reference is tested first, so once
  // the controller has gone the answer is false and the hold ends.
  if (auto* time = Service<Analytics::TimeTracker>::Get())
    time->SetHoldWhile([self = engine::Ref<LoadingController>(this)] { return self && self->IsFirstLoad(); });
  // The item lookup is installed before Init, so the profile can resolve items from the start.
  if (auto* profile = Service<ProfileService>::Get()) {
    // The inventory resolves its items through the economy's catalogue mirror.
    profile->SetItemCatalogue([](const std::string& itemId) -> const CatalogBaseConfig* {
      // The economy configuration is looked up at each call and not captured, so the callback
      // holds no pointer that could go stale. Without one, an item resolves to null.
      const EconomyConfig* economy = FindEconomyConfig();
      return economy ? economy->FindItemConfig(itemId) : nullptr;
    });
    profile->Init();
  }
  // The load time reported at the end is measured from here, so initialising the catalogues and
  // services is not part of it.
  _loadStartTime = engine::Time::time();
  Log::Info("Starting main loading..");
  StartRoutine(ChainRoutine());
}

// True during the boot as well as while the level controller loads a level later on.
bool LoadingController::IsLoading() const {
  auto* levels = Service<LevelController>::Get();
  return _isLoading || (levels && levels->IsLoading());
}

// Both halves weigh the same: with the main scene at 1.0 and the UI scenes at 0.5 the bar stands
// at 0.75.
float LoadingController::LoadingProgress() const {
  return (_mainSceneProgress + _uiLoadingController.UISceneProgress()) * 0.5f;
}

// Null when the profile service, the player's info or the data is missing, so callers have to test
// it or pass it to something that takes null.
ClientPlayerData* LoadingController::PlayerData() const {
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  return info ? info->ClientPlayerData() : nullptr;
}

// The boot's steps in order. A step fails by throwing, and the text of the error is carried out of
// the handler in a string because C++ does not allow a co_await inside a catch block.
engine::Routine LoadingController::ChainRoutine() {
  std::string failure;
  try {
    // Checked before the step that reads the save, so incomplete content cannot alter the player's
    // records.
    if (!_missingCatalogues.empty()) {
      std::string names;
      // The separator goes in front of each name but the first: two missing catalogues read
      // "PlayerConfig, EconomyConfig".
      for (const auto& name : _missingCatalogues) names += (names.empty() ? "" : ", ") + name;
      throw std::runtime_error("the content folder lacks the catalogue(s) " + names);
    }
    // The order matters: the save is loaded before the backend is contacted, the main scene brings
    // the services that the card and player steps use, and the screens are on the stack before the
    // player is set up.
    co_await WaitForCountryDataRoutine();
    co_await TrackLoadStartRoutine();
    co_await LoadAndMigrateDataRoutine();
    co_await TryEnableOnlineMode();
    co_await MainSceneLoadRoutine();
    co_await _uiLoadingController.LoadScenesRoutine();
    co_await InitCardServiceRoutine();
    co_await SetupPlayerRoutine();
    co_await AllScenesLoadedDelayRoutine();
    co_await WaitForOnlineModeRoutine();
    co_await PostTryEnableOnlineModeRoutine();
  } catch (const std::exception& e) {
    failure = e.what();
    // An empty string means success below, so an error without a text must be given one.
    if (failure.empty()) failure = "unknown error";
  }
  if (!failure.empty()) Log::Error("LoadMainScene Error In Coroutine = " + failure);
  // Kept for the closing routine, which runs after success and failure alike.
  _bootFailure = failure;
  co_await LoadingCompleteRoutine(!failure.empty());
}

engine::Routine LoadingController::WaitForCountryDataRoutine() {
  Log::Info("WaitForCountryDataRoutine()..");
  // No remote configuration in this build: it counts as ready at once.
  co_await engine::NextFrame();
  // The service is looked up anew each frame, so the wait also ends when it is removed. There is
  // no time limit: a service that stays unready holds the boot here.
  while (Service<Analytics::FirebaseService>::Exists() && !Service<Analytics::FirebaseService>::Get()->IsReady())
    co_await engine::NextFrame();
  // Switched off before the load start is tracked in the next step.
  if (auto* analytics = Service<AnalyticsService>::Get()) analytics->SetAllowMixpanelTracking(false);
}

engine::Routine LoadingController::TrackLoadStartRoutine() {
  Log::Info("TrackLoadStartRoutine");
  co_await engine::NextFrame();
  AnalyticsService::TrackLoadStart();
}

// Brings the save up to date and loads it. Migrations run first, because the loading below reads
// the records they change.
engine::Routine LoadingController::LoadAndMigrateDataRoutine() {
  Log::Info("LoadAndMigrateDataRoutine");
  SaveDataMigrator::CheckForMigrations();
  // The player's language comes back with the rest of the save.
  Localization::Instance().Load();
  Log::Info("[LoadingController] Language: " + Localization::Instance().CurrentLanguageName());
  auto* profile = Service<ProfileService>::Get();
  // Without a profile there is nowhere to put the save, so the chain stops here and does not go on
  // with default data.
  if (!profile || !profile->ClientPlayerInfo()) throw std::runtime_error("No profile service to load the save into");
  // The stored records are read before the profile is created and before the default characters
  // are granted, so both steps work on what the player already owns.
  profile->ClientPlayerInfo()->LoadDataFromLocalStorage();
  profile->ClientPlayerInfo()->CreateProfile();
  if (auto* inventory = profile->ClientPlayerInfo()->ClientInventory()) co_await GrantDefaultCharacters(*inventory);
  co_await engine::NextFrame();
}

engine::Routine LoadingController::TryEnableOnlineMode() {
  Log::Info("TryEnableOnlineMode");
  // Without a configured backend the routine ends here, and the title data service is neither
  // fetched from nor created.
  co_await engine::NextFrame();
  // Online only when the player named a backend; the game plays on offline whatever it answers.
  if (!platform::backend::BackendClient::IsConfigured()) co_return;
  // The network service is preferred because it runs the whole sign-in; the profile's own login is
  // used when there is no such service.
  if (auto* network = Service<NetworkService>::Get())
    co_await network->TryEnableOnlineModeRoutine();
  else if (auto* profile = Service<ProfileService>::Get())
    co_await profile->LoginWithPlayfab();
  // The backend's title data replaces the built-in copy; the service that fetches it is
  // made here, online only, once the root configuration it starts from is loaded.
  auto* title = Service<TitleDataService>::Get();
  // The loading scene normally brings this service, in which case it is reused.
  if (!title) title = engine::GameObject::Create("TitleDataService")->AddComponent<TitleDataService>();
  // Fetching and applying are two waits: the result is processed once the fetch has ended.
  co_await title->FetchTitleData();
  co_await title->ProcessTitleDataResult();
}

// Loads the scenes the game is played in and hands the save to their services. The loading flag
// set here stays up until the closing routine takes it down.
engine::Routine LoadingController::MainSceneLoadRoutine() {
  Log::Info("[LoadingController] Loading main scene");
  _isLoading = true;
  co_await engine::WaitFrames(2);
  // The main and audio scenes load side by side. The audio scene is optional and left out when
  // nobody registered it.
  auto main = SceneManager::LoadSceneAsync("MainScene", engine::LoadSceneMode::Additive);
  std::shared_ptr<engine::AsyncOperation> audio;
  if (SceneManager::SceneExists("AudioScene"))
    audio = SceneManager::LoadSceneAsync("AudioScene", engine::LoadSceneMode::Additive);
  while ((main && !main->isDone) || (audio && !audio->isDone)) {
    // Loading progress is stretched so that 0.9 already counts as full: 0.45 shows as 0.5, and
    // 0.95 is cut off at 1. Audio is waited for but does not move the bar.
    _mainSceneProgress = main ? std::min(1.0f, main->progress / 0.9f) : 1.0f;
    co_await engine::NextFrame();
  }
  _mainSceneProgress = 1.0f;
  co_await LoadAdditive("LevelLoaderScene");
  // The link needs the level controller from the main scene, hence the order of the two loads.
  // HandOver is tried each frame until both sides exist; a scene without a link is passed over.
  if (engine::Scene* scene = SceneManager::GetSceneByName("LevelLoaderScene")) {
    LevelLoaderLink* link = nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects())
      if ((link = root->GetComponent<LevelLoaderLink>())) break;
    while (link && !link->HandOver()) co_await engine::NextFrame();
  }
  co_await LoadAdditive("OverworldLoader");
  co_await engine::NextFrame();
  // The main scene's services take the player's save.
  if (auto* progression = Service<ProgressionService>::Get()) progression->SetPlayerData(PlayerData());
  // The balances are loaded when both the service and the save are there; otherwise the service
  // keeps what it has.
  if (auto* currency = Service<CurrencyService>::Get(); currency && PlayerData())
    currency->LoadFrom(*PlayerData()->PlayerCurrencyData());
  // From here the analytics' super properties read the game's services.
  if (auto* analytics = Service<AnalyticsService>::Get()) analytics->PostLoadInit();
  co_await LoadAdditive("EquipmentRTScene");
  co_await LoadAdditive("GachaScene");
}

// Separate from the main scene's step so that these services are initialised after the UI scenes,
// and before the player setup, which asks whether the cards are ready.
engine::Routine LoadingController::InitCardServiceRoutine() {
  co_await engine::NextFrame();
  // The economy's services take the player's save: cards, packs still to open, the store.
  if (auto* cards = Service<CardService>::Get()) cards->Init(PlayerData());
  if (auto* packs = Service<CardPackService>::Get()) packs->Init(PlayerData());
  if (auto* store = Service<StoreService>::Get()) store->Init(StoreConfig::Load(), PlayerData());
}

// Dresses the hero, runs the player setup, then applies the card unlocks. That order lets the
// unlocks read the quest position after the setup has finished.
engine::Routine LoadingController::SetupPlayerRoutine() {
  Log::Info("[LoadingController] Setting up player");
  DressAsEquippedCharacter();
  PlayerSetup setup(PlayerData());
  // The chain waits for the whole setup; the flag tells it whether to save once loading is done.
  co_await setup.Run(_saveWhenLoadingCompelte);
  if (auto* cards = Service<CardService>::Get(); cards && cards->Initialized()) {
    auto* progression = Service<ProgressionService>::Get();
    // No quest progression means the unlocks are worked out for quest 1, level 1, the start of the
    // game.
    auto* quest = progression ? progression->QuestProgression() : nullptr;
    // What the quest position unlocks is redone at every start; play's first commit saves it.
    GrantCommits::Hold hold;
    // The hold covers this call and is released at the end of the block, before the routine waits
    // again.
    cards->PostPlayerSetup(quest ? quest->CurrentQuestNumberNewMeta() : 1,
                           quest ? quest->CurrentLevelInQuestNewMeta() : 1);
  }
  co_await engine::WaitForSeconds(0.1f);
}

engine::Routine LoadingController::AllScenesLoadedDelayRoutine() {
  // Raised before the five frames pass, so code watching the flag can act while the chain is still
  // waiting.
  _allScenesLoaded = true;
  co_await engine::WaitFrames(5);
}

engine::Routine LoadingController::WaitForOnlineModeRoutine() {
  Log::Info("[LoadingController] Waiting for online to enable...");
  // Nothing to sign in to offline; the step ends in the frame it starts.
  co_return;
}

engine::Routine LoadingController::PostTryEnableOnlineModeRoutine() {
  Log::Info("[LoadingController] Post try online");
  if (auto* daily = Service<DailyRewardsService>::Get()) {
    auto* profile = Service<ProfileService>::Get();
    auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
    const auto& title = TitleDataService::QuenzoTitleData();
    // Each link of the title data has to be present: without title data or its feature list the
    // daily rewards are off. The service is initialised either way and told which.
    const bool enabled = title && title->Features && title->Features->DailyRewardsEnabled;
    daily->Init(info ? info->ClientReadOnlyPlayerData() : nullptr, title, enabled);
  }
  auto* analytics = Service<AnalyticsService>::Get();
  // Looked up on the analytics service's own object and not in the service registry. Without it
  // the step ends here.
  if (auto* facebook = analytics ? analytics->GetComponent<Analytics::FacebookManager>() : nullptr) {
    co_await facebook->InitFacebook();
    Log::Info("Facebook Initialized");
  }
}

namespace {
// Held in a function's static variable because the controller is destroyed by a restart, while the
// reason for the failure must stay readable afterwards.
std::string& LastFailure() {
  static std::string failure;
  return failure;
}
}  // namespace

const std::string& LoadingController::LastBootFailure() { return LastFailure(); }

// Closes the boot on one of two paths: a failed chain quits without saving, a finished one resets
// the game and opens it for play.
engine::Routine LoadingController::LoadingCompleteRoutine(bool chainFailed) {
  // Copied after a success too, which clears the message of an earlier failed boot.
  LastFailure() = _bootFailure;
  if (auto* cover = _loadingScreenViewModel.Get()) cover->Hide();
  if (chainFailed) {
    // Play on default records would write them over the player's save: the game stops
    // here, still loading (so no pause or quit save runs), and the store is let go unsaved.
    Log::Error("[LoadingController] The game cannot start: " + _bootFailure + "; the saved progress is left as it was");
    // Drops the unsaved changes in memory before quitting, so that nothing done by the failed boot
    // can reach the store on the way out.
    engine::PlayerPrefs::ResetInMemory();
    // The boot counts as completed even though it failed; callers tell the two apart by
    // LastBootFailure.
    _loadingCompleted = true;
    engine::Application::Quit();
    co_return;
  }
  // One frame passes before the loading flag drops and another after it, so other components see
  // the change before the game is reset.
  co_await engine::NextFrame();
  _isLoading = false;
  co_await engine::NextFrame();
  if (auto* game = Service<GameController>::Get()) {
    game->ResetGame();
    int props = 0;
    // Counts the active props for the log line: each true adds 1. The reset itself has been done
    // by the call above.
    for (const Resetter* resetter : engine::GameObject::FindObjectsOfType<Resetter>())
      props += resetter->isActiveAndEnabled();
    Log::Info("[LoadingController] The game was reset: " + std::to_string(props) +
              " props back where they were placed");
  }
  AnalyticsService::TrackLoadEnd(engine::Time::time() - _loadStartTime);
  // Lowered after the load's end is tracked. It also releases the time tracker, which is held
  // during the first load.
  _isFirstLoad = false;
  _isLoading = false;
  // The reason popups come with the UI service's confirmation popup; offline accounts are
  // never recovered or deleted, so no reason reaches here but a restart's None.
  if (_reloadReason == ReloadGameReason::DeletedAccount || _reloadReason == ReloadGameReason::RecoveredAccount)
    Log::Info("[LoadingController] Restarted: " + EnumName(_reloadReason));
  // Set last, so that whoever waits for it finds the game reset and the loading flags down.
  _loadingCompleted = true;
}

// Starts the restart and returns at once; the scenes are still there when the caller goes on.
void LoadingController::UnloadAllScenesAndRestart(ReloadGameReason reason) {
  StartRoutine(UnloadAllAndRestart(reason));
}

engine::Routine LoadingController::UnloadAllAndRestart(ReloadGameReason reason) {
  // The names are gathered before the restart scene is loaded, so that scene is not among those
  // unloaded below.
  for (int i = 0; i < SceneManager::sceneCount(); ++i)
    if (engine::Scene* scene = SceneManager::GetSceneAt(i)) allScenes.push_back(scene->name());
  co_await WaitForOperation(
      SceneManager::LoadSceneAsync(RestartSceneService::cSceneName, engine::LoadSceneMode::Additive));
  // The scene can be loaded before its service has registered, and the next line uses the service
  // without a test.
  co_await engine::WaitUntil([] { return Service<RestartSceneService>::Exists(); });
  Service<RestartSceneService>::Get()->SetReloadGameReason(reason);
  // This routine's own scene goes too; nothing runs after these.
  const std::vector<std::string> names = allScenes;
  // Walks the local copy, because the member list goes with the controller. The unloads are not
  // waited for, since this routine may not live to see them finish.
  for (const auto& name : names) SceneManager::UnloadSceneAsync(name);
}

}  // namespace Quenzo
