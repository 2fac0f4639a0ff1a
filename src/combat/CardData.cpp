/*
 * Resolves the stored ID through the configuration finder on every call, giving null when the
 * finder or its catalogue is missing.
 */
#include "combat/CardData.h"

#include "config/AllCardsConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigFinder.h"

namespace Quenzo {

std::shared_ptr<Quenzo::CardConfig> CardData::CardConfig() const {
  auto* finder = ConfigFinder::Instance();
  auto* cards = finder ? finder->AllCardsConfig() : nullptr;
  return cards ? cards->GetCardConfigFromID(CardConfigUniqueID) : nullptr;
}

}  // namespace Quenzo
