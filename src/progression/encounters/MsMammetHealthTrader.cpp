/*
 * Supplies the health side of the soup trader: each sip gives a share of maximum health, and the
 * soup screen opens after arrival.
 */
#include "progression/encounters/MsMammetHealthTrader.h"

#include <cmath>

#include "analytics/AnalyticsService.h"
#include "combat/Character.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "progression/encounters/EncounterScreens.h"

namespace Quenzo {

// A share of 0.1 of 125 is 12.5 and gives 12; of a maximum of 5 it is 0.5 and gives nothing.
int MsMammetHealthTrader::HealthForShare(float share, float maxHealth) {
  return static_cast<int>(std::trunc(share * maxHealth));
}

void MsMammetHealthTrader::GiveFreeSipHealth() {
  if (Character* character = PlayerCharacter())
    character->GiveAmountOfHealthToPlayer(HealthForShare(_msMammetBasicHealthBoostPercentage, character->MaxHealth()));
}

void MsMammetHealthTrader::GiveRVSipHealth() {
  if (Character* character = PlayerCharacter())
    character->GiveAmountOfHealthToPlayer(HealthForShare(_msMammetRVHealthBoostPercentage, character->MaxHealth()));
}

void MsMammetHealthTrader::TrackVisited() { AnalyticsService::TrackVisitedMsMammetHealthTrader(); }

engine::Routine MsMammetHealthTrader::TraderTransactionRoutine() {
  co_await engine::WaitForSeconds(cScreenDelay);
  auto* screens = Service<EncounterScreens>::Get();
  // If no screen opens, no sip or button can end the visit, so it is ended here.
  if (!screens || !screens->ShowHealthTrader(*this)) {
    engine::Log::Error("[MsMammetHealthTrader] No soup screen to show; the encounter ends");
    EndEncounter();
  }
}

}  // namespace Quenzo
