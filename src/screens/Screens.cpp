#include "screens/Screens.h"

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"

namespace Quenzo {

bool NewMetaModeOn() {
  GameConfig* config = ConfigFinder::Game();
  return config && config->NewMetaMode();
}

}  // namespace Quenzo
