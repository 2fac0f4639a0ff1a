/*
 * Reads and changes the hero's ability part on behalf of the battle bar and the save. These
 * functions keep no state of their own: owned counts, the loaded flag and the charge all live in
 * that part. Saved abilities have to be loaded before a saved form is given out, and a use or a
 * charge is checked before anything is spent.
 */
#include "screens/hud/HudAbilities.h"

#include <algorithm>
#include <string>

#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "loadout/CharacterAbilities.h"
#include "screens/hud/BattleBar.h"
#include "shell/boot/LoadingController.h"

namespace Quenzo::HudAbilities {

namespace {

// Accepts a null hero, so each function below needs only the one check on the part.
CharacterAbilities* AbilitiesOf(const Character* hero) { return hero ? hero->GetPart<CharacterAbilities>() : nullptr; }

// The owned entry of that ability, found by id.
std::map<const AbilityConfig*, int>::iterator Entry(CharacterAbilities& abilities, const AbilityConfig& ability) {
  // The map is keyed by pointer, so its own lookup would miss another copy of the same
  // configuration; this scan compares ids instead and skips null keys.
  return std::find_if(abilities._ownedAbilities.begin(), abilities._ownedAbilities.end(),
                      [&](const auto& entry) { return entry.first && entry.first->UniqueID == ability.UniqueID; });
}

int DamageNeededForFullCharge() {
  auto* finder = ConfigFinder::Instance();
  auto* catalogue = finder ? finder->AllAbilitiesConfig() : nullptr;
  int needed = catalogue ? catalogue->DamageNeededForFullCharge : 50;
  // The result is above zero in every case, falling back to 50, so it can be used as a divisor.
  return needed > 0 ? needed : 50;
}

}  // namespace

std::optional<int> OwnedCount(const Character* hero, const AbilityConfig& ability) {
  auto* abilities = AbilitiesOf(hero);
  if (!abilities) return std::nullopt;
  auto it = Entry(*abilities, ability);
  // An entry that is used up still returns 0, which is different from having no entry.
  if (it == abilities->_ownedAbilities.end()) return std::nullopt;
  return it->second;
}

void LoadSavedAbilities(Character* hero) {
  auto* abilities = AbilitiesOf(hero);
  auto* loading = Service<LoadingController>::Get();
  auto* playerData = loading ? loading->PlayerData() : nullptr;
  auto* general = playerData ? playerData->PlayerGeneralData().get() : nullptr;
  auto* finder = ConfigFinder::Instance();
  auto* catalogue = finder ? finder->AllAbilitiesConfig() : nullptr;
  // Called before the part, the player data or the catalogue is ready, this changes nothing and
  // leaves the flag unset, so a later call can still load.
  if (!abilities || !general || !catalogue || abilities->_initialized) return;
  abilities->_initialized = true;
  // With 2 already earned and 3 saved under the same configuration the count becomes 5; a negative
  // saved count adds 0.
  for (const auto& [id, count] : general->OwnedAbilities) {
    auto config = catalogue->GetAbilityConfigFromID(id);
    if (!config) {
      engine::Log::Error("[CharacterPowerups] Unknown powerup ID in Data: " + id);
      continue;
    }
    // Added to what the character earned before its save was read.
    abilities->_ownedAbilities[config.get()] += std::max(0, count);
  }
}

std::optional<std::map<std::string, int>> SavedForm(const Character* hero) {
  auto* abilities = AbilitiesOf(hero);
  if (!abilities || !abilities->_initialized) return std::nullopt;
  return abilities->OwnedCountsById();
}

bool UseStackable(Character* hero, const AbilityConfig& ability, BattleBar* bar) {
  auto* abilities = AbilitiesOf(hero);
  if (!abilities) {
    engine::Log::Error("[CharacterAbilities] Ability not owned: " + ability.UniqueID);
    return false;
  }
  // The cooldown below starts only after a use that succeeded.
  if (!abilities->UseStackableAbility(ability)) return false;
  float coolDown = ability.UniqueID == AbilityButton::cMagicAttackID ? 2.0f : 1.5f;
  if (bar)
    for (const auto& button : bar->AbilityButtons())
      if (button && button->AssignedAbilityConfig() && button->AssignedAbilityConfig()->UniqueID == ability.UniqueID)
        button->SetCoolDownImageActiveForSeconds(coolDown);
  return true;
}

// A ratio, not a percentage, and not capped: with 50 needed, a charge of 25 gives 0.5 and 75 gives
// 1.5.
float ChargePercent(const Character* hero) {
  auto* abilities = AbilitiesOf(hero);
  return abilities ? abilities->_chargeAmount / static_cast<float>(DamageNeededForFullCharge()) : 0.0f;
}

bool UseCharge(Character* hero) {
  auto* abilities = AbilitiesOf(hero);
  // At exactly a full charge too: the button shows full then and takes the press.
  if (!abilities || abilities->_chargeAmount < static_cast<float>(DamageNeededForFullCharge())) return false;
  // Charge above the full mark is not carried over: 70 of 50 also drops to 0.
  abilities->_chargeAmount = 0;
  if (auto* balls = hero->CharacterProjectiles()) balls->SetProjectilesAsCharged(true);
  return true;
}

}  // namespace Quenzo::HudAbilities
