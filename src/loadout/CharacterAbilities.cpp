#include "loadout/CharacterAbilities.h"

#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "config/AbilityConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace Quenzo {

void CharacterAbilities::InitPart(Quenzo::Character& character) {
  CharacterPart::InitPart(character);
  InitCharacterAbilities(character);
}

void CharacterAbilities::InitCharacterAbilities(Quenzo::Character& character) {
  _character = &character;
  _destroyedConnection = character.OnDamageableDestroyed.Subscribe([this] { AddToChargeAbility(1); });
  _earnedConnection = character.OnAbilityEarned.Subscribe(
      [this](const AbilityConfig* ability) { AddOrConsumeAbilityToCharacter(ability, true); });
}

int CharacterAbilities::GetCountOfAbilityOwned(const AbilityConfig* ability) const {
  auto it = _ownedAbilities.find(ability);
  return it == _ownedAbilities.end() ? 0 : it->second;
}

void CharacterAbilities::AddOrConsumeAbilityToCharacter(const AbilityConfig* config, bool /*refreshAbilityBar*/) {
  if (!config) return;
  const std::string& id = config->UniqueID;
  if (id == cBombAbilityID || id == "ability-rocket-clear-row" || id == "ability-shield" ||
      id == "ability-enemy-magic-attack") {
    ++_ownedAbilities[config];
  } else {
    engine::Log::Error("[CharacterAbilities] Unknown Powerup ID: " + id);
  }
  engine::PlayerPrefs::SetString("ability-" + id, "true");
}

void CharacterAbilities::AddToChargeAbility(float charge) {
  auto* character = _character.Get();
  auto* projectiles = character ? character->CharacterProjectiles() : nullptr;
  if (projectiles && projectiles->ProjectilesCharged()) return;
  _chargeAmount += charge;
}

}  // namespace Quenzo
