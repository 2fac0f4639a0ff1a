#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quenzo {

class AbilityConfig;
class Character;
class ShieldAbility;

// The abilities the character owns, and the charge that fills up as it destroys things.
class CharacterAbilities : public engine::Component {
 public:
  static constexpr const char* cBombAbilityID = "ability-bomb";

  engine::Ref<ShieldAbility> _shieldAbility;
  std::map<const AbilityConfig*, int> _ownedAbilities;
  float _chargeAmount = 0;

  void InitCharacterAbilities(Character& character);
  int GetCountOfAbilityOwned(const AbilityConfig* ability) const;
  // One more of the four known abilities (an unknown id is logged); remembered in the
  // preferences as "ability-{id}".
  virtual void AddOrConsumeAbilityToCharacter(const AbilityConfig* config, bool refreshAbilityBar);
  // Unless a ball is charged right now.
  virtual void AddToChargeAbility(float charge);

 protected:
  engine::Ref<Character> _character;
};

// The shield the character can hold up in front of it.
class ShieldAbility : public engine::Component {
 public:
  // Faces along the active section's aiming line, through the shield; the zero plane
  // without an active section.
  engine::Plane ShieldPlane() const;
};

// One breakable piece of the shield.
class ShieldAbilityPiece : public engine::Component {
 public:
  float _health = 10;
  bool IsBroken() const { return _health <= 0; }
  void AddDamageToPiece(float damage);
};

}  // namespace Quenzo
