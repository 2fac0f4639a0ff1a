/*
 * Small look-ups the attacks share to size a hit and to time their steps. When a service, a config
 * or a component is absent they fall back to a neutral value, so callers can use the result
 * unchecked. ThrowDamageFor builds on the first two and lets its later rules overwrite the earlier
 * ones.
 */
#include "enemies/attacks/AttackRules.h"

#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "config/CardDifficulty.h"
#include "config/ConfigFinder.h"
#include "config/EnemyConfig.h"
#include "config/GameConfig.h"
#include "enemies/Enemy.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"

namespace Quenzo {

bool NewMetaMode() {
  const GameConfig* game = ConfigFinder::Game();
  return game && game->NewMetaMode();
}

float CardDifficultyMultiplier() {
  const auto* cards = Service<Quenzo::CardDifficulty>::Get();
  return cards ? cards->DifficultyMultiplier() : 1.0f;
}

ThrowDamage ThrowDamageFor(const Enemy& enemy, float newMetaBase) {
  const EnemyConfig* config = enemy.Config();
  ThrowDamage damage;
  // Without a config the throw carries the struct's defaults, a base of 0 with a multiplier of 1.
  if (!config) return damage;
  damage.baseDamage = static_cast<float>(config->BaseAttack);
  damage.multiplier = config->GetAttackMultuplierForLevel(enemy.EnemyLevel());
  if (NewMetaMode()) {
    damage.baseDamage = newMetaBase;
    damage.multiplier = CardDifficultyMultiplier();
  }
  // Comes last, so an ally's amount replaces the new meta's as well. The multiplier goes back to 1
  // because callers multiply the two: with a level multiplier of 1.5, an ally's 12 must stay 12
  // and not become 18.
  if (enemy.IsFriend()) {
    const Character* character = PlayerCharacter();
    const CharacterProperties* properties = character ? character->CharacterProperties() : nullptr;
    if (properties) {
      const auto [amount, critical] =
          properties->GetDamageForDamageType(config->DamageType, static_cast<float>(config->BaseAttack));
      damage = {amount, 1, critical};
    }
  }
  return damage;
}

float ClipLength(const engine::GameObject& go, std::string_view clip, float fallback) {
  const auto* player = go.GetComponent<engine::Animation>();
  const engine::AnimationClip* found = player ? player->GetClip(clip) : nullptr;
  return found ? found->length : fallback;
}

}  // namespace Quenzo
