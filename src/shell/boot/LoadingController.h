#pragma once
// The boot chain: initialises the configuration catalogues and the services, then runs one
// chain of routines (save data, scenes, UI, player set-up) that always ends in loading
// completion, which begins the game. Lives in the "LoadingScreen" scene; a restart loads
// that scene again and the whole chain runs again.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/EnumNames.h"

namespace Quenzo {

enum class ReloadGameReason { None = 0, RecoveredAccount = 1, NewUpdate = 2, DeletedAccount = 3 };
QUENZO_ENUM_NAMES(ReloadGameReason, {{ReloadGameReason::None, "None"},
                                     {ReloadGameReason::RecoveredAccount, "RecoveredAccount"},
                                     {ReloadGameReason::NewUpdate, "NewUpdate"},
                                     {ReloadGameReason::DeletedAccount, "DeletedAccount"}})

class ClientPlayerData;

// Loads the UI scenes one after the other and moves their screens onto the view stack.
class UILoadingController {
 public:
  static constexpr const char* cMainMenuScene = "UIMainMenu";
  static constexpr const char* cGameMenuScene = "UIGameMenu";
  static constexpr const char* cSettingsPopupScene = "UISettings";
  static constexpr const char* cStoreScene = "UIStore";
  static constexpr const char* cEquipmentScene = "UIEquipment";
  static constexpr const char* cMessagesScene = "UIMail";
  static constexpr const char* cTraderScene = "UITraders";
  static constexpr const char* cOverworldScene = "UIOverworld";
  static constexpr const char* cArmoryScene = "UIArmory";
  static constexpr const char* cShopScene = "UIShop";
  static constexpr const char* cCharacterLevelScene = "UICharacterLevel";
  static constexpr const char* cLevelComplete = "UILevelComplete";
  static constexpr int cSceneCount = 12;
  // In the order the chain loads them.
  static const std::vector<std::string>& ChainScenes();

  engine::Routine LoadScenesRoutine();
  engine::Routine LoadViewModel(std::string sceneName);
  int UIScenesLoaded() const { return _uiScenesLoaded; }
  float UISceneProgress() const { return static_cast<float>(_uiScenesLoaded) / cSceneCount; }

 private:
  int _uiScenesLoaded = 0;
};

class LoadingScreenViewModel;

class LoadingController : public engine::Component {
 public:
  ~LoadingController() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool IsLoading() const;
  bool IsFirstLoad() const { return _isFirstLoad; }
  bool AllScenesLoaded() const { return _allScenesLoaded; }
  ReloadGameReason ReloadReason() const { return _reloadReason; }
  void SetReloadReason(ReloadGameReason reason) { _reloadReason = reason; }
  float LoadingProgress() const;
  // True once completion has begun the game (or given up on it).
  bool LoadingCompleted() const { return _loadingCompleted; }
  // What stopped the chain; empty while it runs and once it has begun the game.
  const std::string& BootFailure() const { return _bootFailure; }
  // The same for the last chain of the process (the game's exit status reads it).
  static const std::string& LastBootFailure();
  // The player's save parts once step 3 has loaded them.
  ClientPlayerData* PlayerData() const;

  void UnloadAllScenesAndRestart(ReloadGameReason reason);

  // The cover over the chain's waits; set by the loading scene, may be absent.
  engine::Ref<LoadingScreenViewModel> _loadingScreenViewModel;

 private:
  void InitCatalogues();
  engine::Routine ChainRoutine();
  engine::Routine WaitForCountryDataRoutine();
  engine::Routine TrackLoadStartRoutine();
  engine::Routine LoadAndMigrateDataRoutine();
  engine::Routine TryEnableOnlineMode();
  engine::Routine MainSceneLoadRoutine();
  engine::Routine InitCardServiceRoutine();
  engine::Routine SetupPlayerRoutine();
  engine::Routine RestoreLevelRoutine();
  engine::Routine StartFirstQuestRoutine();
  engine::Routine AllScenesLoadedDelayRoutine();
  engine::Routine WaitForOnlineModeRoutine();
  engine::Routine PostTryEnableOnlineModeRoutine();
  engine::Routine LoadingCompleteRoutine(bool chainFailed);
  engine::Routine UnloadAllAndRestart(ReloadGameReason reason);

  bool _isFirstLoad = true;
  bool _isLoading = true;
  bool _allScenesLoaded = false;
  bool _loadingCompleted = false;
  bool _saveWhenLoadingCompelte = false;
  std::string _bootFailure;
  std::vector<std::string> _missingCatalogues;
  ReloadGameReason _reloadReason = ReloadGameReason::None;
  float _loadStartTime = 0;
  float _mainSceneProgress = 0;
  std::vector<std::string> allScenes;
  UILoadingController _uiLoadingController;
};

}  // namespace Quenzo
