#include "combat/CharacterProperties.h"

#include <algorithm>
#include <string>

#include "combat/Character.h"
#include "combat/PlayerCards.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Service.h"

namespace Quenzo {

void CharacterProperties::Init(Character& character) {
  _character = &character;
  SetCharacterToLevel(_characterLevel);
}

void CharacterProperties::SetCharacterToLevel(int level) {
  auto* finder = ConfigFinder::Instance();
  const PlayerConfig* player = finder ? finder->PlayerConfig() : nullptr;
  if (!player || player->LevelTableInUse().empty()) return;  // a bare character keeps its stats
  if (level > player->GetMaxLevelForCharacter())
    engine::Log::Error("[CharacterProperties] Character at max level: " + std::to_string(level));
  else
    _characterLevel = level;
  const GameConfig* game = finder->GameConfig();
  if (game && game->NewMetaMode()) {
    // The cards carry the strength here; the attack's multiplier comes with each hit.
    _characterMaxAttack = 1;
  } else {
    const CharacterLevelStats stats = player->GetCharacterLevelStatsForLevel(_characterLevel);
    _characterMaxAttack = stats.Attack;
    _characterMaxHealth = stats.Health;
  }
  engine::Log::Info("[CharacterProperties] Character Max Attack is: " + std::to_string(CharacterMaxAttack()));
  engine::Log::Info("[CharacterProperties] Character Max Health is: " + std::to_string(_characterMaxHealth));
  engine::Log::Info("[CharacterProperties] Character Level is: " + std::to_string(_characterLevel));
}

int CharacterProperties::CharacterMaxAttack() const {
  auto* finder = ConfigFinder::Instance();
  auto* game = finder ? finder->GameConfig() : nullptr;
  if (game && game->NewMetaMode()) {
    if (auto* cards = Service<PlayerCards>::Get()) return engine::Mathf::RoundToInt(cards->DifficultyMultiplier());
  }
  return _characterMaxAttack;
}

float CharacterProperties::BaseDamage(float damageMultiplier) const {
  return std::max(1.0f, damageMultiplier) * static_cast<float>(CharacterMaxAttack());
}

std::pair<float, bool> CharacterProperties::GetDamageForDamageType(DamageType /*damageType*/,
                                                                   float damageMultiplier) const {
  float damage = BaseDamage(damageMultiplier);
  const bool critical = engine::Random::Range(0.0f, _equippedCriticalHitChance) >= engine::Random::value() &&
                        _equippedCriticalHitChance > 0;
  if (critical) {
    auto* finder = ConfigFinder::Instance();
    const float base = finder && finder->PlayerConfig() ? finder->PlayerConfig()->BaseCriticalDamageMultiplier : 5.0f;
    damage *= base * (1.0f + _equippedCriticalMultiplierPercentage);
  }
  return {damage, critical};
}

}  // namespace Quenzo
