#include "loadout/CharacterAbilities.h"

#include "combat/AimingTrigger.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CombatHooks.h"
#include "config/AbilityConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "level/sections/LevelSection.h"

namespace Quenzo {

void CharacterAbilities::InitCharacterAbilities(Character& character) { _character = &character; }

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

engine::Plane ShieldAbility::ShieldPlane() const {
  auto* section = CombatHooks::GetActiveLevelSection();
  auto* trigger = section ? section->_aimingTrigger.Get() : nullptr;
  if (!trigger) return engine::Plane(engine::Vector3::zero, 0.0f);
  return engine::Plane(trigger->transform().forward(), transform().position());
}

void ShieldAbilityPiece::AddDamageToPiece(float damage) {
  if (_health <= 0) return;
  _health -= damage;
  if (_health <= 0) gameObject().SetActive(false);
}

}  // namespace Quenzo
