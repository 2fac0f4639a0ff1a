#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "config/DamageKinds.h"
#include "config/ItemTier.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class Character;
class GameConfig;
class PlayerConfig;
class ProjectileConfig;

// A timed boost bought from a trader, as the stats hold it (the save keeps its own record);
// it runs down only during quests.
struct CharacterAttributeBoost {
  enum class AttributeBoostType { Attack = 0 };
  AttributeBoostType ActiveAttributeBoostType = AttributeBoostType::Attack;
  float BoostPercentage = 0;      // fraction: 0.5 is +50 %
  double BoostTimeRemaining = 0;  // seconds
  bool operator==(const CharacterAttributeBoost&) const = default;
};

// One equipment item as the stats read it: what it is, its tier and level, and its slot.
struct CharacterEquipmentItem {
  std::string EquipmentID;
  Quenzo::ItemTier ItemTier = Quenzo::ItemTier::Common;
  int ItemLevel = 1;
  Quenzo::EquipmentType EquipmentType = Quenzo::EquipmentType::Helmet;
};

// The character's stats: level, experience, maximum health and attack in the regime the game
// configuration chooses (rework: level plus flat item values; new meta: the armour card and
// the card difficulty; classic: level scaled by the item percentages), the equipment sums,
// the timed boosts, and the damage formula every player-side hit goes through.
class CharacterProperties : public engine::Component {
 public:
  // Where the worn and the owned items come from; the equipment part sets them. Without
  // them the character wears nothing.
  using EquipmentList = std::function<std::vector<CharacterEquipmentItem>()>;
  // Two uniform draws of the critical roll: the first in [0, chance], the second in [0, 1].
  using Draw = std::function<float(float minInclusive, float maxInclusive)>;
  // Asked when `save` is set: the save commit and the write to disk.
  using SaveHook = std::function<void()>;
  // Whether the player is in the overworld (the boosts stop there); none means never.
  using OverworldQuery = std::function<bool()>;
  // The extra balls the player redeemed (the save keeps the count); none means 0.
  using RedeemedBallsQuery = std::function<int()>;

  void Init(Character& character);
  void OnDestroy() override;

  // Recomputes every equipment value, then the level's stats.
  void RefreshCharacterProperties();
  // Sets the level (an error past the table's end keeps it) and recomputes max attack and
  // health; with `save` the save is committed and written.
  void SetCharacterToLevel(int level, bool save = false);
  void GainedXP(int amount) { _totalXPGained += amount; }
  // Progress 0..1 of the experience toward that level; 1 for level <= 0 or past the max.
  float GetXPProgressForLevel(int level) const;
  // (damage, critical) for a hit of that type with the caller's multiplier.
  virtual std::pair<float, bool> GetDamageForDamageType(DamageType damageType, float damageMultiplier) const;
  // That damage before the critical roll (the aim preview).
  float BaseDamage(float damageMultiplier, DamageType damageType = DamageType::Standard) const;

  void AddAttributeToPlayer(const CharacterAttributeBoost& boost);
  void ClearAttributeBoostOfType(CharacterAttributeBoost::AttributeBoostType type);
  // The once-a-second run-down, scheduled only outside the overworld.
  void StartActiveAttributeBoosts();
  void StopActiveAttributeBoosts();
  void TickAttributeBoosts();
  void RefreshCharacterMaxPotentialAttack();
  void SetCharacterMaxHealthNewMetaAB() { _characterMaxHealth = _equippedHealthValue; }
  // Replaces the boosts (restored from the save).
  void SetActiveAttributeBoosts(std::vector<CharacterAttributeBoost> boosts) {
    _activeAttributeBoosts = std::move(boosts);
  }

  void SetWornEquipmentSource(EquipmentList worn) { _wornEquipment = std::move(worn); }
  void SetOwnedEquipmentSource(EquipmentList owned) { _ownedEquipment = std::move(owned); }
  void SetSaveHook(SaveHook save) { _save = std::move(save); }
  void SetOverworldQuery(OverworldQuery query) { _inOverworld = std::move(query); }
  void SetRedeemedBallsQuery(RedeemedBallsQuery query) { _redeemedBalls = std::move(query); }
  // Tests inject the critical roll's draws; the engine's unseeded source otherwise.
  void SetDraw(Draw draw) { _draw = std::move(draw); }
  // Called after each stat or level change (the experience bar).
  std::function<void()> OnStatsChanged;

  // ---------------------------------------------------------------- read-only values
  int CharacterLevel() const { return _characterLevel; }
  int TotalXPGained() const { return _totalXPGained; }
  int CharacterMaxHealth() const;
  // In new-meta mode the card service's difficulty multiplier, rounded half to even.
  int CharacterMaxAttack() const;
  int CharacterMaxPotentialAttack() const { return _characterMaxPotentialAttack; }
  int EquippedHealthValue() const { return _equippedHealthValue; }
  int EquippedAttackValue() const { return _equippedAttackValue; }
  float EquippedHealthBoostPercentage() const { return _equippedHealthBoostPercentage; }
  float EquippedAttackBoostPercentage() const { return _equippedAttackBoostPercentage; }
  float EquippedCriticalHitChancePercentage() const { return _equippedCriticalHitChancePercentage; }
  float EquippedCriticalHitMultiplierPercentage() const { return _equippedCriticalHitMultiplierPercentage; }
  float EquippedStateBoostPercentage(DamageType type) const;
  const std::vector<CharacterAttributeBoost>& ActiveAttributeBoosts() const { return _activeAttributeBoosts; }
  bool HasActiveAttributeBoost() const { return !_activeAttributeBoosts.empty(); }
  bool BoostTimerRunning() const { return _boostTimer.IsRunning(); }
  int RedeemedExtraBallCount() const { return _redeemedBalls ? _redeemedBalls() : 0; }
  // The balls the equipped ball card gives: the configured count plus the redeemed ones.
  int TotalBallsToEquip() const;
  bool HasExtraProjectilesEquipped() const { return _hasExtraProjectilesEquipped; }
  const std::vector<std::shared_ptr<ProjectileConfig>>& EquippedExtraProjectiles() const {
    return _equippedExtraProjectiles;
  }
  // Extra balls grouped by kind in order of first appearance; empty without extra balls.
  const std::vector<std::pair<std::shared_ptr<ProjectileConfig>, int>>& EquippedProjectileAttributes() const {
    return _equippedProjectileAttributes;
  }

  // Public for the save restore and the tests that set a character up by hand.
  int _characterLevel = 1;
  int _characterMaxHealth = 100;
  int _characterMaxAttack = 1;
  int _totalXPGained = 0;
  float _equippedCriticalHitChancePercentage = 0;
  float _equippedCriticalHitMultiplierPercentage = 0;
  float _equippedAttackBoostPercentage = 0;
  float _equippedHealthBoostPercentage = 0;
  int _equippedHealthValue = 0;
  int _equippedAttackValue = 0;
  float _equippedInkStateBoostPercentage = 0, _equippedFireStateBoostPercentage = 0,
        _equippedFreezeStateBoostPercentage = 0, _equippedPoisonStateBoostPercentage = 0,
        _equippedWaterStateBoostPercentage = 0;

 protected:
  engine::Ref<Character> _character;

 private:
  std::vector<CharacterEquipmentItem> Worn() const;
  void RefreshHealthBoost(bool newMeta);
  void RefreshHealthValue(bool newMeta);
  void RefreshAttackValue();
  void RefreshAttackBoost();
  void RefreshFlatSums();
  void RefreshEquippedExtraProjectiles();
  engine::Routine BoostTimerRoutine();
  void StatsChanged();

  int _characterMaxPotentialAttack = 0;
  std::vector<CharacterAttributeBoost> _activeAttributeBoosts;
  std::vector<std::shared_ptr<ProjectileConfig>> _equippedExtraProjectiles;
  std::vector<std::pair<std::shared_ptr<ProjectileConfig>, int>> _equippedProjectileAttributes;
  bool _hasExtraProjectilesEquipped = false;
  bool _warnedNoArmour = false;
  EquipmentList _wornEquipment, _ownedEquipment;
  SaveHook _save;
  OverworldQuery _inOverworld;
  RedeemedBallsQuery _redeemedBalls;
  Draw _draw;
  engine::RoutineHandle _boostTimer;
};

}  // namespace Quenzo
