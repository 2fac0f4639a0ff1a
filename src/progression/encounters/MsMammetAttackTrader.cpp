/*
 * Supplies the attack side of the soup trader: it grants timed attack boosts and opens the soup
 * screen once the character has arrived.
 */
#include "progression/encounters/MsMammetAttackTrader.h"

#include "analytics/AnalyticsService.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "progression/encounters/EncounterScreens.h"

namespace Quenzo {

namespace {
CharacterAttributeBoost AttackBoost(float share, double seconds) {
  CharacterAttributeBoost boost;
  boost.ActiveAttributeBoostType = CharacterAttributeBoost::AttributeBoostType::Attack;
  boost.BoostPercentage = share;
  boost.BoostTimeRemaining = seconds;
  return boost;
}
}  // namespace

void MsMammetAttackTrader::GiveFreeBoost() {
  Character* character = PlayerCharacter();
  if (CharacterProperties* properties = character ? character->CharacterProperties() : nullptr)
    properties->AddAttributeToPlayer(AttackBoost(_msMammetBasicAttackBoostPercentage, _msMammetBasicAttackBoostTimeSpan));
}

void MsMammetAttackTrader::GiveRVBoost() {
  Character* character = PlayerCharacter();
  CharacterProperties* properties = character ? character->CharacterProperties() : nullptr;
  // Leaves before clearing, so nothing is taken away when there is no character to boost.
  if (!properties) return;
  // Has to come before the add, or it would remove the new boost as well. After a free sip of 0.1,
  // the character ends with just the 0.3 boost for 90 seconds.
  properties->ClearAttributeBoostOfType(CharacterAttributeBoost::AttributeBoostType::Attack);
  properties->AddAttributeToPlayer(AttackBoost(_msMammetRVAttackBoostPercentage, _msMammetRVAttackBoostTimeSpan));
}

void MsMammetAttackTrader::TrackVisited() { AnalyticsService::TrackVisitedMsMammetAttackTrader(); }

engine::Routine MsMammetAttackTrader::TraderTransactionRoutine() {
  co_await engine::WaitForSeconds(cScreenDelay);
  auto* screens = Service<EncounterScreens>::Get();
  // A missing service and a screen that does not open are treated alike: ending here walks the
  // character on.
  if (!screens || !screens->ShowAttackTrader(*this)) {
    engine::Log::Error("[MsMammetAttackTrader] No soup screen to show; the encounter ends");
    EndEncounter();
  }
}

}  // namespace Quenzo
