#include "shell/GameScenes.h"

#include "engine/core/Scene.h"
#include "shell/boot/BootScenes.h"

namespace Quenzo {

void RegisterGameScenes() {
  // Last: the boot chain's own scenes, and stand-ins for those nobody has built yet.
  RegisterBootScenes();
}

}  // namespace Quenzo
