#pragma once
#include <string_view>

#include "combat/PlayerController.h"

namespace engine {
class GameObject;
}

namespace Quenzo {

class Character;
class Enemy;
class GameConfig;

// The damage a shot or a throw carries: the base amount, what it is multiplied by, and
// whether the hit is critical.
struct ThrowDamage {
  float baseDamage = 0;
  float multiplier = 1;
  bool isCriticalHit = false;
};

bool NewMetaMode();
// The card service's difficulty, 1 without one.
float CardDifficultyMultiplier();
// Board enemy: its kind's BaseAttack × the multiplier of its level; in the new meta
// `newMetaBase` × the difficulty; an ally hits with what the character would, × 1.
ThrowDamage ThrowDamageFor(const Enemy& enemy, float newMetaBase);
// Seconds of the named clip of the object's animation player; `fallback` without one.
float ClipLength(const engine::GameObject& go, std::string_view clip, float fallback);

}  // namespace Quenzo
