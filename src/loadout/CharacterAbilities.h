#pragma once
#include <map>
#include <string>

#include "combat/Character.h"
#include "combat/CharacterPart.h"
#include "combat/ShieldAbility.h"
#include "engine/core/Event.h"

namespace Quenzo {

class AbilityConfig;

// The abilities the character owns, and the charge that fills up as it destroys things.
class CharacterAbilities : public CharacterPart {
 public:
  static constexpr const char* cBombAbilityID = Character::cBombAbilityID;

  engine::Ref<ShieldAbility> _shieldAbility;
  std::map<const AbilityConfig*, int> _ownedAbilities;
  float _chargeAmount = 0;

  // Listens to the character: every destroyed damageable charges, every earned ability
  // is added.
  void InitPart(Quenzo::Character& character) override;
  ShieldAbility* Shield() const override { return _shieldAbility.Get(); }

  void InitCharacterAbilities(Quenzo::Character& character);
  int GetCountOfAbilityOwned(const AbilityConfig* ability) const;
  // One more of the four known abilities (an unknown id is logged); remembered in the
  // preferences as "ability-{id}".
  virtual void AddOrConsumeAbilityToCharacter(const AbilityConfig* config, bool refreshAbilityBar);
  // Unless a ball is charged right now.
  virtual void AddToChargeAbility(float charge);

 private:
  engine::Connection _destroyedConnection, _earnedConnection;
};

}  // namespace Quenzo
