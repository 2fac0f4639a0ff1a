#include "shell/GameScenes.h"

#include "engine/core/Scene.h"

namespace Quenzo {

void RegisterGameScenes() {
  // The first scene the game loads; the boot chain fills it in.
  engine::SceneManager::RegisterScene("PreLoadingScreen", [](engine::Scene&) {});
}

}  // namespace Quenzo
