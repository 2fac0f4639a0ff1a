#pragma once
// The only component of the restart scene: once every other scene has gone, it loads the
// loading scene again and hands the restart's reason to the new loading controller.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "shell/boot/LoadingController.h"

namespace Quenzo {

class RestartSceneService : public engine::Component {
 public:
  static constexpr const char* cSceneName = "RestartScene";

  ~RestartSceneService() override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  Quenzo::ReloadGameReason ReloadGameReason() const { return _reloadGameReason; }
  void SetReloadGameReason(Quenzo::ReloadGameReason reason) { _reloadGameReason = reason; }

 private:
  engine::Routine ReloadRoutine();

  Quenzo::ReloadGameReason _reloadGameReason = Quenzo::ReloadGameReason::None;
  bool _reloading = false;
};

// The first scene: loads the loading scene, then unloads itself.
class PreloadingScreen : public engine::Component {
 public:
  static constexpr const char* cSceneName = "PreLoadingScreen";
  void Start() override;

 private:
  engine::Routine LoadRoutine();
};

}  // namespace Quenzo
