/*
 * Carries out the economy's grants on the player's character and the carried bag. Each call looks
 * its target up again, so the component holds no pointer to a character that may be replaced. The
 * methods returning bool answer false when the grant or the taking did not go through, which
 * leaves the caller to act on it.
 */
#include "shell/EconomyGrantsLink.h"

#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "loadout/CharacterAbilities.h"
#include "loadout/CharacterEquipment.h"
#include "loadout/CharacterSkills.h"

namespace Quenzo {

EconomyGrantsLink::~EconomyGrantsLink() { OnDestroy(); }

void EconomyGrantsLink::Awake() { Service<CharacterGrants>::Register(this, true); }

void EconomyGrantsLink::OnDestroy() { Service<CharacterGrants>::Unregister(this); }

// Returns nothing, so a grant with no bag to receive it shows up just in the log.
void EconomyGrantsLink::CollectResourceInstant(const std::shared_ptr<ResourceConfig>& resource) {
  if (auto* bag = Service<PlayerResources>::Get())
    bag->CollectResourceInstant(resource, false);
  else
    engine::Log::Error("[EconomyGrantsLink] No carried bag for a grant");
}

bool EconomyGrantsLink::IncrementOrAddAbility(const ResourceConfig& ability) {
  // The catalogue's own entry: a store line names the ability by its id.
  auto* catalogue = ConfigFinder::Abilities();
  const std::shared_ptr<AbilityConfig> config =
      catalogue ? catalogue->GetAbilityConfigFromID(ability.UniqueID) : nullptr;
  Character* character = PlayerCharacter();
  auto* abilities = character ? character->GetComponent<CharacterAbilities>() : nullptr;
  // Both lookups are checked before anything changes, so false means the character was not
  // touched.
  if (!config || !abilities) return false;
  abilities->AddOrConsumeAbilityToCharacter(config.get(), true);
  return true;
}

bool EconomyGrantsLink::AddOrConsumeSkill(const ResourceConfig& skill) {
  auto* catalogue = ConfigFinder::Skills();
  const std::shared_ptr<SkillConfig> config = catalogue ? catalogue->GetSkillConfigFromID(skill.UniqueID) : nullptr;
  Character* character = PlayerCharacter();
  auto* skills = character ? character->GetPart<CharacterSkills>() : nullptr;
  if (!config || !skills) return false;
  // Takes the catalogue's shared entry, not the resource passed in, which serves just to supply
  // the id.
  skills->AddOrConsumeSkill(config);
  return true;
}

bool EconomyGrantsLink::GrantEquipment(const EquipmentConfig& equipment) {
  Character* character = PlayerCharacter();
  auto* worn = character ? character->GetPart<CharacterEquipment>() : nullptr;
  // Until the save's lists are read the save holds the truth, so the grant goes there.
  if (!worn || !worn->Loaded()) return false;
  worn->GrantEquipmentToPlayer(equipment, false);
  return true;
}

bool EconomyGrantsLink::TakeResource(const ResourceConfig& resource, int count) {
  auto* bag = Service<PlayerResources>::Get();
  // Checking the balance first means a shortage takes nothing: with 3 in the bag and a count of 5,
  // the result is false and the 3 remain. A count of 0 passes this test.
  if (!bag || count < 0 || bag->GetAmount(resource) < count) return false;
  // Success means the bag reports the full count taken.
  return bag->Take(resource, count) == count;
}

}  // namespace Quenzo
