#pragma once
#include <map>
#include <string>
#include <vector>

#include "combat/Character.h"
#include "combat/CharacterPart.h"
#include "combat/ShieldAbility.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class AbilityConfig;
class BattleBoard;
class Hittable;

// The abilities the character owns, the charge that fills up as it destroys things, and
// what each ability does when the battle bar uses one.
class CharacterAbilities : public CharacterPart {
 public:
  static constexpr const char* cBombAbilityID = Character::cBombAbilityID;
  static constexpr const char* cAbilityRocketClearRowConfigId = "ability-rocket-clear-row";
  static constexpr const char* cAbilitySheildConfigId = "ability-shield";
  static constexpr const char* cAbilityMagicAttackConfigId = "ability-enemy-magic-attack";

  engine::Ref<ShieldAbility> _shieldAbility;
  std::map<const AbilityConfig*, int> _ownedAbilities;
  float _chargeAmount = 0;
  // The saved counts have been added (once per character). Until then the save's table is
  // the truth and a commit must not replace it.
  bool _initialized = false;

  // Raised after a use was spent and carried out.
  engine::Event<const AbilityConfig&> OnAbilityUsed;

  // Listens to the character: every destroyed damageable charges, every earned ability
  // is added.
  void InitPart(Quenzo::Character& character) override;
  ShieldAbility* Shield() const override { return _shieldAbility.Get(); }

  void InitCharacterAbilities(Quenzo::Character& character);
  int GetCountOfAbilityOwned(const AbilityConfig* ability) const;
  // Each owned ability's id to its count, as the save holds them.
  std::map<std::string, int> OwnedCountsById() const;
  // One more of the four known abilities (an unknown id is logged); remembered in the
  // preferences as "ability-{id}".
  virtual void AddOrConsumeAbilityToCharacter(const AbilityConfig* config, bool refreshAbilityBar);
  // Unless a ball is charged right now.
  virtual void AddToChargeAbility(float charge);

  // Spends one use (never below zero; the entry stays) and carries the ability out on the
  // active board. False (logged) when the character has no entry for it.
  virtual bool UseStackableAbility(const AbilityConfig& ability);
  // Using it now would do something: a rocket needs a damageable on the active board to aim
  // at (logged when it has none).
  bool CanCarryOut(const AbilityConfig& ability) const;
  // Strictly above the damage needed: the charged shot is ready.
  bool ChargeAbilityFullCharge() const;
  // The battle is over: the shield goes and the balls are no longer charged.
  void OnBattleComplete();
  // A mega bomb still held (the quest is left or failed) is put away and its use given
  // back. False when the hands were empty.
  bool ResetAndRefundEquippedAbility();
  bool UsingMagicAttack() const { return _magicAttackRunning; }

 private:
  void UseBombBallAbility();
  void UseRocketAbility(BattleBoard* board);
  void UseShieldAbility(BattleBoard* board);
  void UseEnemyMagicAttackAbility(BattleBoard* board);
  engine::Routine MagicAttackRoutine(std::vector<engine::Ref<Hittable>> targets, float damagePerHit);
  engine::Routine EndMagicMarkRoutine();

  engine::Connection _destroyedConnection, _earnedConnection;
  engine::RoutineHandle _magicAttack, _magicMark;
  bool _magicAttackRunning = false;
};

}  // namespace Quenzo
