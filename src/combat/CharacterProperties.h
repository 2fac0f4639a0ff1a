#pragma once
#include <utility>

#include "config/DamageKinds.h"
#include "engine/core/Component.h"

namespace Quenzo {

class Character;

// The character's stats: level, maximum health and attack, experience, and the damage its
// hits deal.
class CharacterProperties : public engine::Component {
 public:
  // Takes the stats of the character's level.
  void Init(Character& character);
  // The level's maximum attack and health from the player configuration's level table (past
  // the table's end the level stays). Saving the level is the caller's.
  void SetCharacterToLevel(int level);

  int _characterLevel = 1;
  int _characterMaxHealth = 100;
  int _characterMaxAttack = 1;
  int _totalXPGained = 0;
  // Of the equipment; 0 until the character equips any.
  float _equippedCriticalHitChance = 0;
  float _equippedCriticalMultiplierPercentage = 0;

  int CharacterMaxHealth() const { return _characterMaxHealth; }
  // In new-meta mode the card service's difficulty multiplier, rounded half to even.
  int CharacterMaxAttack() const;
  // (damage, critical): max(1, multiplier) × the maximum attack, critical by the equipped
  // chance (then × the player configuration's critical multiplier).
  virtual std::pair<float, bool> GetDamageForDamageType(DamageType damageType, float damageMultiplier) const;
  // That damage before the critical roll.
  float BaseDamage(float damageMultiplier) const;
  void GainedXP(int amount) { _totalXPGained += amount; }

 protected:
  engine::Ref<Character> _character;
};

}  // namespace Quenzo
