/*
 * Runs Init on the root configuration's catalogues one after another, in a fixed order.
 */
#include "config/CatalogueSetup.h"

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

namespace Quenzo {

bool InitCatalogues() {
  auto* finder = ConfigFinder::Instance();
  if (!finder) return false;
  // A generic lambda serves the different catalogue types and passes over a null one, so a partly
  // filled root configuration still gets the rest initialised.
  auto init = [](auto* catalogue) {
    if (catalogue) catalogue->Init();
  };
  init(finder->AllDamageablesConfig());
  init(finder->AllSkillsConfig());
  init(finder->AllEquipmentConfig());
  init(finder->PlayerConfig());
  init(finder->AllLevelPartsConfig());
  init(finder->AllQuestsConfig());
  init(finder->AllBrickStacksConfig());
  // The store, trade-offer and prize-wheel catalogues come with the meta game; this build
  // has none of them.
  init(finder->AllCardsConfig());
  init(finder->PlayerLoadoutBoosterConfig());
  // True means that a root configuration was found, not that every catalogue was present.
  return true;
}

}  // namespace Quenzo
