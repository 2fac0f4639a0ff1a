#include "combat/CharacterProperties.h"

#include <algorithm>

#include "combat/Character.h"
#include "combat/PlayerCards.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "engine/core/Random.h"
#include "foundation/Service.h"

namespace Quenzo {

void CharacterProperties::Init(Character& character) { _character = &character; }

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
