/*
 * Keeps the abilities a character owns, builds up charge from destroyed damageables and carries
 * out each ability when it is used. Events from the character feed the counts and the charge. A
 * use passes an aim check, finds its owned entry, lowers the count, runs the effect and then
 * announces itself. Board effects are left to AbilityEffects, while the bomb goes through the
 * character's hands and the magic attack runs as a timed routine. Missing configuration falls back
 * to fixed numbers in most effects, but the bomb cannot do without its projectile config.
 */
#include "loadout/CharacterAbilities.h"

#include <algorithm>

#include "combat/AimingGuide.h"
#include "combat/BattleBoard.h"
#include "combat/BattleServices.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/Hittable.h"
#include "combat/Projectile.h"
#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "foundation/Service.h"
#include "loadout/AbilityEffects.h"

namespace Quenzo {

namespace {

// Null when there is no finder or no catalogue, so each caller must check and bring its own
// fallback.
const AllAbilitiesConfig* AbilitiesCatalogue() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->AllAbilitiesConfig() : nullptr;
}

// Between hits of the magic attack, and how long the character counts as using it.
constexpr float cMagicAttackDelayBetweenHits = 0.15f;
constexpr float cMagicAttackMarkSeconds = 2.0f;

}  // namespace

// The base part is set up before any subscription is made.
void CharacterAbilities::InitPart(Quenzo::Character& character) {
  CharacterPart::InitPart(character);
  InitCharacterAbilities(character);
}

void CharacterAbilities::InitCharacterAbilities(Quenzo::Character& character) {
  _character = &character;
  // The callbacks capture this, so their connections are kept in members of the part. Each
  // destroyed damageable adds 1 charge.
  _destroyedConnection = character.OnDamageableDestroyed.Subscribe([this] { AddToChargeAbility(1); });
  _earnedConnection = character.OnAbilityEarned.Subscribe(
      [this](const AbilityConfig* ability) { AddOrConsumeAbilityToCharacter(ability, true); });
}

// Looks up by pointer, so a different copy of the same config counts as 0 here; OwnedCountsById
// merges copies by id.
int CharacterAbilities::GetCountOfAbilityOwned(const AbilityConfig* ability) const {
  auto it = _ownedAbilities.find(ability);
  return it == _ownedAbilities.end() ? 0 : it->second;
}

std::map<std::string, int> CharacterAbilities::OwnedCountsById() const {
  std::map<std::string, int> counts;
  // Adds rather than assigns, because two copies of a config can share an id: counts of 2 and 1
  // give 3.
  for (const auto& [config, count] : _ownedAbilities)
    if (config) counts[config->UniqueID] += count;
  return counts;
}

// Despite its name, this only ever adds one; uses are taken off in UseStackableAbility. A null
// config is ignored.
void CharacterAbilities::AddOrConsumeAbilityToCharacter(const AbilityConfig* config, bool /*refreshAbilityBar*/) {
  if (!config) return;
  const std::string& id = config->UniqueID;
  if (id == cBombAbilityID || id == cAbilityRocketClearRowConfigId || id == cAbilitySheildConfigId ||
      id == cAbilityMagicAttackConfigId) {
    ++_ownedAbilities[config];
  } else {
    engine::Log::Error("[CharacterAbilities] Unknown Powerup ID: " + id);
  }
  engine::PlayerPrefs::SetString("ability-" + id, "true");
}

void CharacterAbilities::AddToChargeAbility(float charge) {
  auto* character = _character.Get();
  auto* projectiles = character ? character->CharacterProjectiles() : nullptr;
  // While the projectiles are charged, further charge is dropped rather than saved for later.
  if (projectiles && projectiles->ProjectilesCharged()) return;
  _chargeAmount += charge;
}

bool CharacterAbilities::CanCarryOut(const AbilityConfig& ability) const {
  // Only the rocket has a condition to meet; every other ability passes at once.
  if (ability.UniqueID != cAbilityRocketClearRowConfigId) return true;
  auto* board = Service<BattleBoard>::Get();
  if (board && !AbilityEffects::AliveDamageablesInside(*board).empty()) return true;
  engine::Log::Warning("[RocketAbility] Doesn't seem to be a damageable to aim for!");
  return false;
}

bool CharacterAbilities::ChargeAbilityFullCharge() const {
  const auto* catalogue = AbilitiesCatalogue();
  // A missing catalogue or a value of 0 or less falls back to 50. The comparison below is strict,
  // so exactly 50 is not yet full and 51 is.
  const int needed = catalogue && catalogue->DamageNeededForFullCharge > 0 ? catalogue->DamageNeededForFullCharge : 50;
  return _chargeAmount > static_cast<float>(needed);
}

bool CharacterAbilities::UseStackableAbility(const AbilityConfig& ability) {
  const std::string& id = ability.UniqueID;
  // Nothing to aim at: the use is kept.
  if (!CanCarryOut(ability)) return false;
  // By id: the bar's catalogue and the character's grants may hold different copies.
  auto it = std::find_if(_ownedAbilities.begin(), _ownedAbilities.end(),
                         [&](const auto& entry) { return entry.first && entry.first->UniqueID == id; });
  // With no entry for this id the call fails before anything is spent or announced.
  if (it == _ownedAbilities.end()) {
    engine::Log::Error("[CharacterAbilities] Ability not owned: " + id);
    return false;
  }
  // Lowered before the effect runs, so code called from the effect or from OnAbilityUsed already
  // sees the new count.
  it->second = std::max(0, it->second - 1);
  auto* board = Service<BattleBoard>::Get();
  if (id == cBombAbilityID)
    UseBombBallAbility();
  else if (id == cAbilityRocketClearRowConfigId)
    UseRocketAbility(board);
  else if (id == cAbilitySheildConfigId)
    UseShieldAbility(board);
  else if (id == cAbilityMagicAttackConfigId)
    UseEnemyMagicAttackAbility(board);
  else
    engine::Log::Error("[CharacterPowerups] Unknown Powerup ID! Is the Powerup setup as Stackable?");
  OnAbilityUsed.Invoke(ability);
  return true;
}

void CharacterAbilities::UseBombBallAbility() {
  auto* character = _character.Get();
  auto* finder = ConfigFinder::Instance();
  auto* skills = finder ? finder->AllSkillsConfig() : nullptr;
  auto* projectiles = character ? character->CharacterProjectiles() : nullptr;
  // A null character leaves projectiles null as well, so this one test also covers the use of
  // character further down.
  if (!projectiles || !skills || !skills->MegaBombProjectileConfig()) {
    engine::Log::Error("[BombBallAbility] No mega bomb ball to hold");
    return;
  }
  // Aiming switches to the held ability as the ball goes into the hands;
  // ResetAndRefundEquippedAbility sets it back to standard projectiles.
  if (auto* guide = character->AimingGuide()) guide->SetAimingMode(AimingGuide::AimingMode::HeldAbility);
  projectiles->AddProjectileFromConfigToHands(skills->MegaBombProjectileConfig());
}

void CharacterAbilities::UseRocketAbility(BattleBoard* board) {
  if (!board) {
    engine::Log::Error("[RocketAbility] No active section to fire into");
    return;
  }
  const auto* catalogue = AbilitiesCatalogue();
  // Without a catalogue the rocket clears one row.
  AbilityEffects::UseRocketInLevelSection(*board, catalogue ? catalogue->RowsOfRocketsToGive : 1);
}

void CharacterAbilities::UseShieldAbility(BattleBoard* board) {
  if (!board) {
    // With no board there is nowhere to stand, so any existing shield is taken down instead.
    AbilityEffects::DestroyShield(_shieldAbility.Get());
    return;
  }
  const auto* catalogue = AbilitiesCatalogue();
  auto* character = _character.Get();
  auto* properties = character ? character->CharacterProperties() : nullptr;
  // With neither properties nor catalogue, each piece gets 100 / 5 = 20 health.
  const int health = AbilityEffects::ShieldPieceHealth(properties ? properties->CharacterMaxHealth() : 100,
                                                       catalogue ? catalogue->ShieldCharacterHealthDiminisher : 5);
  _shieldAbility = AbilityEffects::AddShieldToLevelSection(*board, _shieldAbility.Get(), static_cast<float>(health));
  // Set on every use, since the shield may have just been created and would not know its character
  // yet.
  if (auto* raiser = _shieldAbility ? _shieldAbility->GetComponent<ShieldAbilityRaiser>() : nullptr)
    raiser->_character = character;
  Battle::PlaySound("ShieldAbility");
}

void CharacterAbilities::UseEnemyMagicAttackAbility(BattleBoard* board) {
  auto* character = _character.Get();
  if (!character) return;
  character->SetUsingMagicPowerup(true);
  // Set before the routine starts, because the routine clears it at its end; setting it afterwards
  // could leave it on after a run with no targets.
  _magicAttackRunning = true;
  std::vector<engine::Ref<Hittable>> targets;
  if (board) targets = AbilityEffects::AliveEnemiesInside(*board);
  const auto* catalogue = AbilitiesCatalogue();
  auto* properties = character->CharacterProperties();
  // Worked out once here, so every strike of this use deals the same damage. The fallbacks give 1
  // * 10 = 10.
  const int damage = (properties ? properties->CharacterMaxAttack() : 1) *
                     (catalogue ? catalogue->MagicAttackCharacterAttackMultiplier : 10);
  // The earlier attack is stopped first, so two uses in quick succession do not strike side by
  // side. The mark's timer restarts in the same way and runs its full length from the latest use.
  StopRoutine(_magicAttack);
  _magicAttack = StartRoutine(MagicAttackRoutine(std::move(targets), static_cast<float>(damage)));
  StopRoutine(_magicMark);
  _magicMark = StartRoutine(EndMagicMarkRoutine());
}

// The list is taken by value so that it lives in the routine across its waits; a reference could
// dangle once the caller returns.
engine::Routine CharacterAbilities::MagicAttackRoutine(std::vector<engine::Ref<Hittable>> targets, float damagePerHit) {
  Battle::PlaySound("PlayerMagicAttackSummon");
  for (auto& target : targets) {
    Hittable* hittable = target.Get();
    // Killed since the list was made, by a ball or an earlier strike.
    if (!hittable || !hittable->Alive()) continue;
    hittable->AddDamage(damagePerHit, DamageType::Standard, std::nullopt, false);
    Battle::PlaySound("PlayerMagicAttack");
    // Waited only after a real hit: 10 targets of which 3 are already dead take 7 waits, about
    // 1.05 seconds.
    co_await engine::WaitForSeconds(cMagicAttackDelayBetweenHits);
  }
  _magicAttackRunning = false;
}

engine::Routine CharacterAbilities::EndMagicMarkRoutine() {
  co_await engine::WaitForSeconds(cMagicAttackMarkSeconds);
  // Looked up after the wait, as the character may have gone in the meantime.
  if (auto* character = _character.Get()) character->SetUsingMagicPowerup(false);
}

// Takes the shield's pieces down and clears the charged state, which makes AddToChargeAbility drop
// new charge while it is set.
void CharacterAbilities::OnBattleComplete() {
  AbilityEffects::DestroyShield(_shieldAbility.Get());
  auto* character = _character.Get();
  if (auto* projectiles = character ? character->CharacterProjectiles() : nullptr)
    projectiles->SetProjectilesAsCharged(false);
}

bool CharacterAbilities::ResetAndRefundEquippedAbility() {
  auto* character = _character.Get();
  auto* projectiles = character ? character->CharacterProjectiles() : nullptr;
  Projectile* held = projectiles ? projectiles->HandHeldProjectile() : nullptr;
  // Nothing is refunded with empty hands or once the held ball is being fired. A held ball implies
  // a character, so the pointer is valid here.
  if (!held || character->FiringHeldProjectile()) return false;
  // Taken from the player before it is destroyed, so the hands do not keep a ball that is going
  // away.
  projectiles->RemoveProjectileFromPlayer(*held);
  engine::Destroy(&held->gameObject());
  if (auto* guide = character->AimingGuide()) guide->SetAimingMode(AimingGuide::AimingMode::StandardProjectiles);
  // The refund goes through the character instead of changing the owned count directly.
  character->EarnBombAbility();
  return true;
}

}  // namespace Quenzo
