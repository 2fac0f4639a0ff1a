// Only this file knows whether the game is a developer build: a release game never names
// the tools, so the linker leaves all of their code out of it.
#include "shell/devtools/DevTools.h"

#ifndef QUENZO_DEV_TOOLS
#define QUENZO_DEV_TOOLS 0
#endif

namespace Quenzo {

bool DevToolsBuilt() { return QUENZO_DEV_TOOLS != 0; }

#if QUENZO_DEV_TOOLS
void AddDevTools(engine::GameObject& services) { InstallDevTools(services); }
#else
void AddDevTools(engine::GameObject& /*services*/) {}
#endif

}  // namespace Quenzo
