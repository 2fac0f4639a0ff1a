/*
 * Works out a character's stats from its level, its worn equipment and the game mode, and turns
 * them into damage per hit. The refresh methods each rebuild one equipment sum from zero, and
 * SetCharacterToLevel then combines those sums with the level's row, so the sums have to be
 * current before it runs. RefreshCharacterProperties does both in that order. BaseDamage and
 * GetDamageForDamageType read the stored results and change nothing. Timed attack boosts live in a
 * separate list that a once-a-second routine runs down, and BaseDamage reads that list at each
 * hit.
 */
#include "combat/CharacterProperties.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "combat/Character.h"
#include "combat/PlayerCards.h"
#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Service.h"

namespace Quenzo {

namespace {

// Null when there is no finder, so each caller tests the result and has its own fallback.
const PlayerConfig* Player() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->PlayerConfig() : nullptr;
}

const AllEquipmentConfig* Equipment() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->AllEquipmentConfig() : nullptr;
}

// Looked up on each call rather than stored. Without a game configuration both this and Rework()
// are false, which selects the classic rules.
bool NewMeta() {
  const GameConfig* game = ConfigFinder::Game();
  return game && game->NewMetaMode();
}

bool Rework() {
  const GameConfig* game = ConfigFinder::Game();
  return game && game->ReworkMode();
}

}  // namespace

void CharacterProperties::Init(Character& character) {
  _character = &character;
  // Uses the default save = false, so setting a character up never triggers the save hook.
  SetCharacterToLevel(_characterLevel);
}

// Ends the timer routine, which would otherwise go on ticking the boost list of this component.
void CharacterProperties::OnDestroy() { StopActiveAttributeBoosts(); }

// Asks the source afresh and returns a copy, so each refresh sees what is worn at that moment.
std::vector<CharacterEquipmentItem> CharacterProperties::Worn() const {
  return _wornEquipment ? _wornEquipment() : std::vector<CharacterEquipmentItem>{};
}

// ---------------------------------------------------------------- equipment sums

void CharacterProperties::RefreshHealthBoost(bool newMeta) {
  // Cleared before the early return, so in new-meta mode the percentage ends up 0 rather than
  // keeping an old sum.
  _equippedHealthBoostPercentage = 0;
  const auto* all = Equipment();
  if (newMeta || !all) return;
  for (const auto& item : Worn()) {
    auto config = all->GetEquipmentConfigFromID(item.EquipmentID, item.ItemTier);
    if (config && config->HasHealthAttribute())
      _equippedHealthBoostPercentage +=
          all->GetLevelledHealthPerentage(item.EquipmentID, item.ItemTier, item.ItemLevel);
  }
}

void CharacterProperties::RefreshHealthValue(bool newMeta) {
  _equippedHealthValue = 0;
  if (newMeta) {
    auto* cards = Service<PlayerCards>::Get();
    // The fallback below is for an absent value only. A card that reports 0 or less gives 0 health
    // and still returns here.
    if (auto health = cards ? cards->EquippedArmourCardHealth() : std::nullopt) {
      _equippedHealthValue = std::max(0, *health);
      return;
    }
    // A hero with no armour card would start every battle dead: it keeps its level's health.
    const PlayerConfig* player = Player();
    // Reads _characterLevel, so SetCharacterToLevel has to store the new level before it calls
    // this method.
    const int fallback = player && !player->LevelTableInUse().empty()
                             ? player->GetCharacterLevelStatsForLevel(_characterLevel).Health
                             : 0;
    // 100 is the last resort, for a missing configuration, an empty level table or a level whose
    // health is not positive.
    _equippedHealthValue = fallback > 0 ? fallback : 100;
    // The flag limits the warning to once per component, since this method runs on each level
    // change and each refresh in new-meta mode.
    if (!_warnedNoArmour)
      engine::Log::Warning(fmt::format(
          "[CharacterProperties] No armour card equipped: the hero's health is its level's {}", _equippedHealthValue));
    _warnedNoArmour = true;
    return;
  }
  const auto* all = Equipment();
  if (!all) return;
  for (const auto& item : Worn()) {
    auto config = all->GetEquipmentConfigFromID(item.EquipmentID, item.ItemTier);
    // The item's base value decides whether it counts; the amount added is the value for its tier
    // and level.
    if (config && config->HasHealthAttribute() && config->HealthValue > 0)
      _equippedHealthValue += all->GetLevelledHealthValue(item.EquipmentID, item.ItemTier, item.ItemLevel);
  }
}

// Filled in every mode, but only the rework branch of SetCharacterToLevel adds it to the maximum
// attack.
void CharacterProperties::RefreshAttackValue() {
  _equippedAttackValue = 0;
  const auto* all = Equipment();
  if (!all) return;
  for (const auto& item : Worn()) {
    auto config = all->GetEquipmentConfigFromID(item.EquipmentID, item.ItemTier);
    if (config && config->HasAttackAttribute() && config->AttackValue > 0)
      _equippedAttackValue += all->GetLevelledAttackValue(item.EquipmentID, item.ItemTier, item.ItemLevel);
  }
}

void CharacterProperties::RefreshAttackBoost() {
  // A sum of fractions: items giving 0.1 and 0.2 make 0.3, which is +30 %.
  _equippedAttackBoostPercentage = 0;
  const auto* all = Equipment();
  if (!all) return;
  for (const auto& item : Worn()) {
    auto config = all->GetEquipmentConfigFromID(item.EquipmentID, item.ItemTier);
    if (config && config->HasAttackAttribute())
      _equippedAttackBoostPercentage += all->GetLevelledAttackPercent(item.EquipmentID, item.ItemTier, item.ItemLevel);
  }
}

void CharacterProperties::RefreshFlatSums() {
  _equippedCriticalHitChancePercentage = _equippedCriticalHitMultiplierPercentage = 0;
  _equippedInkStateBoostPercentage = _equippedFireStateBoostPercentage = _equippedFreezeStateBoostPercentage = 0;
  _equippedPoisonStateBoostPercentage = _equippedWaterStateBoostPercentage = 0;
  const auto* all = Equipment();
  if (!all) return;
  // Skips negative and zero entries, so no item can lower a sum that another one raised.
  auto add = [](float& sum, float value) {
    if (value > 0) sum += value;
  };
  // These do not grow with the item's level.
  for (const auto& item : Worn()) {
    auto config = all->GetEquipmentConfigFromID(item.EquipmentID, item.ItemTier);
    if (!config) continue;
    add(_equippedCriticalHitChancePercentage, config->CriticalHitPercentageChance);
    add(_equippedCriticalHitMultiplierPercentage, config->CriticalHitPercentageMultiplier);
    add(_equippedInkStateBoostPercentage, config->InkStateDamageBoost);
    add(_equippedFireStateBoostPercentage, config->FireStateDamageBoost);
    add(_equippedFreezeStateBoostPercentage, config->FreezeStateDamageBoost);
    add(_equippedPoisonStateBoostPercentage, config->PoisonStateDamageBoost);
    add(_equippedWaterStateBoostPercentage, config->WaterStateDamageBoost);
  }
}

// Builds two views of the same balls: a flat list with one entry per ball, and a list of kinds
// with counts. Items giving 2 of A, 1 of B and 1 more of A produce A, A, B, A and then (A, 3), (B,
// 1).
void CharacterProperties::RefreshEquippedExtraProjectiles() {
  _equippedExtraProjectiles.clear();
  _equippedProjectileAttributes.clear();
  if (const auto* all = Equipment()) {
    for (const auto& item : Worn()) {
      auto config = all->GetEquipmentConfigFromID(item.EquipmentID, item.ItemTier);
      if (!config || !config->HasExtraProjectilesAttributes()) continue;
      for (const auto& attribute : config->ExtraProjectileAttributes)
        for (int i = 0; i < attribute.ProjectileQuantity; ++i)
          _equippedExtraProjectiles.push_back(attribute.ProjectileConfig);
    }
  }
  _hasExtraProjectilesEquipped = !_equippedExtraProjectiles.empty();
  for (const auto& ball : _equippedExtraProjectiles) {
    // Kinds are matched by shared pointer, so two separate config objects with equal contents form
    // two groups. The linear search over a vector keeps the order of first appearance, which a map
    // keyed by pointer would lose.
    auto it = std::find_if(_equippedProjectileAttributes.begin(), _equippedProjectileAttributes.end(),
                           [&](const auto& group) { return group.first == ball; });
    if (it == _equippedProjectileAttributes.end())
      _equippedProjectileAttributes.emplace_back(ball, 1);
    else
      ++it->second;
  }
}

float CharacterProperties::EquippedStateBoostPercentage(DamageType type) const {
  switch (type) {
    case DamageType::Ink:
      return _equippedInkStateBoostPercentage;
    case DamageType::Fire:
      return _equippedFireStateBoostPercentage;
    case DamageType::Freeze:
      return _equippedFreezeStateBoostPercentage;
    case DamageType::Poison:
      return _equippedPoisonStateBoostPercentage;
    case DamageType::Water:
      return _equippedWaterStateBoostPercentage;
    // Any other type, DamageType::Standard among them, has no state boost, so BaseDamage
    // multiplies by 1.
    default:
      return 0;
  }
}

int CharacterProperties::TotalBallsToEquip() const {
  const GameConfig* game = ConfigFinder::Game();
  // With a configured count of 30 and 2 redeemed balls the result is 32; with no configuration it
  // is 22.
  return (game ? game->DefaultBallsEquippedFromBallCard : 20) + RedeemedExtraBallCount();
}

void CharacterProperties::RefreshCharacterProperties() {
  const bool newMeta = NewMeta();
  RefreshHealthBoost(newMeta);
  RefreshHealthValue(newMeta);
  RefreshAttackValue();
  RefreshAttackBoost();
  RefreshFlatSums();
  RefreshEquippedExtraProjectiles();
  // Has to follow the sums above, because it reads them to work out maximum attack and health.
  SetCharacterToLevel(_characterLevel);
  // SetCharacterToLevel returns early without a level table and takes the rework branch if both
  // modes are on. This line makes the maximum health equal the equipped health in those cases too.
  if (newMeta) SetCharacterMaxHealthNewMetaAB();
  engine::Log::Info(fmt::format("[CharacterProperties] Equipped Attack Value is: {}", _equippedAttackValue));
  engine::Log::Info(
      fmt::format("[CharacterProperties] Equipped Attack Percentage is: {}", _equippedAttackBoostPercentage));
  engine::Log::Info(
      fmt::format("[CharacterProperties] Equipped Health Percentage is: {}", _equippedHealthBoostPercentage));
  engine::Log::Info(fmt::format("[CharacterProperties] Equipped Health Value is: {}", _equippedHealthValue));
  StatsChanged();
}

// ---------------------------------------------------------------- level and experience

void CharacterProperties::SetCharacterToLevel(int level, bool save) {
  const PlayerConfig* player = Player();
  // Leaves before the save hook and the listener call, so neither runs in this case.
  if (!player || player->LevelTableInUse().empty()) return;  // a bare character keeps its stats
  // A level past the table is logged and dropped, but the stats are still recomputed for the
  // current level and saved if asked. Levels below 1 become 1.
  if (level > player->GetMaxLevelForCharacter())
    engine::Log::Error("[CharacterProperties] Character at max level: " + std::to_string(level));
  else
    _characterLevel = std::max(1, level);
  const CharacterLevelStats stats = player->GetCharacterLevelStatsForLevel(_characterLevel);
  // Tested first, so rework wins when both modes are switched on.
  if (Rework()) {
    _characterMaxAttack = stats.Attack + _equippedAttackValue;
    _characterMaxHealth = stats.Health + _equippedHealthValue;
  } else if (NewMeta()) {
    // Refreshed again here because the health used without an armour card depends on the level
    // that was just stored.
    RefreshHealthBoost(true);
    RefreshHealthValue(true);
    _characterMaxHealth = _equippedHealthValue;
    // The cards carry the strength here; the attack's multiplier comes with each hit.
    _characterMaxAttack = 1;
  } else {
    // The bonus is cut to a whole number before it is added: attack 15 with a boost of 0.25 gives
    // 15 + 3 = 18.
    _characterMaxAttack =
        stats.Attack + static_cast<int>(static_cast<float>(stats.Attack) * _equippedAttackBoostPercentage);
    _characterMaxHealth =
        stats.Health + static_cast<int>(static_cast<float>(stats.Health) * _equippedHealthBoostPercentage);
  }
  engine::Log::Info("[CharacterProperties] Character Max Attack is: " + std::to_string(CharacterMaxAttack()));
  engine::Log::Info("[CharacterProperties] Character Max Health is: " + std::to_string(_characterMaxHealth));
  engine::Log::Info("[CharacterProperties] Character Level is: " + std::to_string(_characterLevel));
  // Runs after the stats are recomputed, so the hook sees the new values, and before the listener
  // is told.
  if (save && _save) _save();
  StatsChanged();
}

float CharacterProperties::GetXPProgressForLevel(int level) const {
  const PlayerConfig* player = Player();
  if (!player || level <= 0 || level > player->GetMaxLevelForCharacter()) return 1;
  int before = 0;
  // The experience total is never reset per level, so the needs of the earlier levels are taken
  // off first. If levels 1 and 2 need 100 and 200, a total of 150 gives (150 - 100) / 200 = 0.25
  // for level 2.
  for (int n = 1; n < level; ++n) before += player->GetCharacterLevelStatsForLevel(n).XPRequiredForLevel;
  const int required = player->GetCharacterLevelStatsForLevel(level).XPRequiredForLevel;
  // A level that needs nothing is reached once the levels before it are.
  if (required <= 0) return _totalXPGained >= before ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(_totalXPGained - before) / static_cast<float>(required), 0.0f, 1.0f);
}

int CharacterProperties::CharacterMaxHealth() const { return NewMeta() ? _equippedHealthValue : _characterMaxHealth; }

int CharacterProperties::CharacterMaxAttack() const {
  // Differs from the _characterMaxAttack field, which SetCharacterToLevel sets to 1 in this mode
  // and which BaseDamage uses. Without the card service the field is returned.
  if (NewMeta())
    if (auto* cards = Service<PlayerCards>::Get()) return engine::Mathf::RoundToInt(cards->DifficultyMultiplier());
  return _characterMaxAttack;
}

void CharacterProperties::RefreshCharacterMaxPotentialAttack() {
  const auto* all = Equipment();
  const PlayerConfig* player = Player();
  // The percentages below apply to the level's bare attack, not to a maximum already raised by
  // items.
  const int levelAttack = player && !player->LevelTableInUse().empty()
                              ? player->GetCharacterLevelStatsForLevel(_characterLevel).Attack
                              : _characterMaxAttack;
  std::map<EquipmentType, int> best;
  if (all && _ownedEquipment) {
    for (const auto& item : _ownedEquipment()) {
      auto config = all->GetEquipmentConfigFromID(item.EquipmentID, item.ItemTier);
      if (!config) {
        engine::Log::Error(fmt::format("NULL EQUIPMENT CONFIG FOR ID: {0}", item.EquipmentID));
        continue;
      }
      int contribution = 0;
      if (Rework()) {
        if (config->AttackValue > 0)
          contribution = all->GetLevelledAttackValue(item.EquipmentID, item.ItemTier, item.ItemLevel);
      } else if (config->AttackPercent > 0) {
        contribution = static_cast<int>(all->GetLevelledAttackPercent(item.EquipmentID, item.ItemTier, item.ItemLevel) *
                                        static_cast<float>(levelAttack));
      }
      // Only the best item of each slot counts, as one slot's items compete. Helmets worth 5 and 8
      // plus another slot's 3 add 8 + 3 = 11. A new slot starts at 0 through the map's operator[].
      int& slot = best[item.EquipmentType];
      slot = std::max(slot, contribution);
    }
  }
  int sum = 0;
  for (const auto& [type, value] : best) sum += value;
  _characterMaxPotentialAttack = sum + _characterMaxAttack;
}

// ---------------------------------------------------------------- the damage formula

float CharacterProperties::BaseDamage(float damageMultiplier, DamageType damageType) const {
  // The field, also in new-meta mode (where it is 1).
  float d = std::max(1.0f, damageMultiplier) * static_cast<float>(_characterMaxAttack);
  // RefreshAttackBoost fills the percentage in rework mode as well, so it has to be left out
  // explicitly here.
  if (!Rework()) d *= 1.0f + _equippedAttackBoostPercentage;
  // Boosts compound instead of adding up: a damage of 20 with two boosts of 0.5 becomes 30, then
  // 45. Their order does not change the product.
  for (const auto& boost : _activeAttributeBoosts)
    if (boost.ActiveAttributeBoostType == CharacterAttributeBoost::AttributeBoostType::Attack &&
        boost.BoostTimeRemaining > 0)
      d += d * boost.BoostPercentage;
  return d * (1.0f + EquippedStateBoostPercentage(damageType));
}

std::pair<float, bool> CharacterProperties::GetDamageForDamageType(DamageType damageType,
                                                                   float damageMultiplier) const {
  float d = BaseDamage(damageMultiplier, damageType);
  // The threshold itself is random, with the equipped chance as its upper bound. With a chance of
  // 0.4, r might be 0.3, and then v = 0.25 is a critical hit. An injected _draw must supply r
  // first and v second.
  const float r = _draw ? _draw(0.0f, _equippedCriticalHitChancePercentage)
                        : engine::Random::Range(0.0f, _equippedCriticalHitChancePercentage);
  const float v = _draw ? _draw(0.0f, 1.0f) : engine::Random::value();
  const bool critical = v <= r;
  if (critical) {
    const PlayerConfig* player = Player();
    const float base = player ? player->BaseCriticalDamageMultiplier : 5.0f;
    // The equipped percentage scales the base multiplier rather than adding to it: base 5 with 0.2
    // gives 6, so 10 damage becomes 60.
    d *= base * (1.0f + _equippedCriticalHitMultiplierPercentage);
  }
  return {d, critical};
}

// ---------------------------------------------------------------- timed boosts

void CharacterProperties::AddAttributeToPlayer(const CharacterAttributeBoost& boost) {
  _activeAttributeBoosts.push_back(boost);
  // Restarting drops boosts that have no time left, including the new one if it came with none.
  StartActiveAttributeBoosts();
}

void CharacterProperties::ClearAttributeBoostOfType(CharacterAttributeBoost::AttributeBoostType type) {
  std::erase_if(_activeAttributeBoosts, [type](const auto& boost) { return boost.ActiveAttributeBoostType == type; });
}

void CharacterProperties::StartActiveAttributeBoosts() {
  // Stopping first keeps a single timer; two would run the boosts down twice as fast. In the
  // overworld the method ends after this step, so the remaining boosts keep their time. A restart
  // begins a new full second.
  StopActiveAttributeBoosts();
  const bool overworld = _inOverworld && _inOverworld();
  if (overworld || _activeAttributeBoosts.empty()) return;
  _boostTimer = StartRoutine(BoostTimerRoutine());
}

void CharacterProperties::StopActiveAttributeBoosts() {
  if (_boostTimer.IsRunning()) StopRoutine(_boostTimer);
  _boostTimer.Reset();
  std::erase_if(_activeAttributeBoosts, [](const auto& boost) { return boost.BoostTimeRemaining <= 0; });
}

void CharacterProperties::TickAttributeBoosts() {
  // The index moves on only when the entry stays, because erasing shifts the next boost into the
  // same place. A boost with 2.5 seconds goes to 1.5, then 0.5, and is removed on the third tick.
  for (std::size_t i = 0; i < _activeAttributeBoosts.size();) {
    auto& boost = _activeAttributeBoosts[i];
    if (boost.BoostTimeRemaining > 0) boost.BoostTimeRemaining -= 1;
    if (boost.BoostTimeRemaining <= 0)
      _activeAttributeBoosts.erase(_activeAttributeBoosts.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
}

engine::Routine CharacterProperties::BoostTimerRoutine() {
  // Real seconds: a sped-up volley does not burn a bought boost faster.
  while (true) {
    // Waits before the first tick, so a new boost gets its full first second. The loop has no exit
    // of its own and runs until StopActiveAttributeBoosts stops it.
    co_await engine::WaitForSecondsRealtime(1.0f);
    TickAttributeBoosts();
  }
}

void CharacterProperties::StatsChanged() {
  // Calling an empty std::function throws, so the listener is optional only because of this test.
  if (OnStatsChanged) OnStatsChanged();
}

}  // namespace Quenzo
